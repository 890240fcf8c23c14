import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// Chooses the pair of relation names of an intimate-friend invitation (one
// for each side), may swap the sides, then buys and sends the request. Its
// controller is the `intimateModel` of the chooser that holds it, reached by
// the chooser's `chooseFriendModel`.
RelationWindow {
    id: root

    // The invited user.
    property var intimateUid: ""
    property var intimateAvatar: ""
    property var intimateNickName: ""
    // The names shown on the user's side and on the invited user's side.
    property var intimateLName: ""
    property var intimateRName: ""
    // Which of the tag's names each side shows (0 its first, 1 its second).
    property var tagLIndex: 0
    property var tagRIndex: 0

    readonly property var intimateModel: chooseFriendModel ? chooseFriendModel.intimateModel : null
    readonly property int selectTagId: cpIntimateListModel.selectTagId
    // Whether the names shown are those of the chosen tag's row.
    property bool chosenTagShown: false

    function initIntimateStatu() {
        cpIntimateListModel.selectTagId = -1
        intimateUid = ""
        intimateAvatar = ""
        intimateNickName = ""
        intimateLName = ""
        intimateRName = ""
        tagLIndex = 0
        tagRIndex = 0
    }

    // The chosen tag's names in its own order.
    function applyTag(row) {
        var tag = cpIntimateListModel.get(row)
        intimateLName = tag.tagLName
        intimateRName = tag.tagRName
        tagLIndex = 0
        tagRIndex = tag.tagSameType ? 0 : 1
    }

    // The row of the chosen tag, -1 while no row carries its id.
    function chosenRow() {
        for (var row = 0; row < cpIntimateListModel.count; ++row) {
            if (cpIntimateListModel.get(row).tagId === selectTagId)
                return row
        }
        return -1
    }

    // Whenever the choice comes to name a tag (chosen by the model, or its
    // rows arriving after the choice), that tag's names show in its own
    // order. A row already applied is not applied again, so a swap stays.
    function followChoice(choiceChanged) {
        var row = chosenRow()
        if (row >= 0 && (choiceChanged || !chosenTagShown))
            applyTag(row)
        chosenTagShown = row >= 0
    }

    function chooseTag(row) {
        var tagId = cpIntimateListModel.get(row).tagId
        cpIntimateListModel.selectTagId = tagId
        if (intimateModel)
            intimateModel.selectCurTagId(tagId)
        applyTag(row)
    }

    function swapSides() {
        var name = intimateLName
        intimateLName = intimateRName
        intimateRName = name
        var side = tagLIndex
        tagLIndex = tagRIndex
        tagRIndex = side
    }

    width: 400
    height: 600
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.FramelessWindowHint | Qt.Tool
    backColor: "#FF292A2F"
    windowTitle: qsTr("选择挚友标签")
    titleBarHeight: 44

    onClosed: initIntimateStatu()

    onSelectTagIdChanged: followChoice(true)

    Connections {
        target: cpIntimateListModel
        function onRowsInserted() { root.followChoice(false) }
        function onRowsRemoved() { root.followChoice(false) }
        function onModelReset() { root.followChoice(false) }
        function onDataChanged() { root.followChoice(false) }
    }

    client: Item {
        Image {
            id: head
            x: 24
            y: 24
            width: 352
            height: 167
            source: "qrc:/resource/main/pic_friend_bg.png"

            RadiusImage {
                x: 53
                y: 24
                width: 64
                height: 64
                radius: 32
                url: root.intimateModel ? root.intimateModel.sourceAvatar : ""
            }

            Image {
                x: 160
                y: 40
                width: 32
                height: 32
                source: "qrc:/resource/main/qv_icon_link.png"
            }

            RadiusImage {
                x: 236
                y: 24
                width: 64
                height: 64
                radius: 32
                url: root.intimateAvatar || ""
            }

            CommonText {
                objectName: "sourceName"
                x: 38
                y: 24 + 64 + 10
                width: 95
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: root.intimateModel ? root.intimateModel.sourceNickName : ""
                color: "white"
                font.pixelSize: 14
            }

            CommonText {
                objectName: "intimateName"
                x: 38 + 94 + 95
                y: 24 + 64 + 10
                width: 95
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: root.intimateNickName || ""
                color: "white"
                font.pixelSize: 14
            }

            Repeater {
                model: [{ x: 61, left: true }, { x: 244, left: false }]

                Rectangle {
                    objectName: index === 0 ? "leftPill" : "rightPill"
                    x: modelData.x
                    y: 120
                    width: 48
                    height: 22
                    radius: 11
                    visible: root.selectTagId >= 0
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#FFFFE440" }
                        GradientStop { position: 1; color: "#FFFF9426" }
                    }

                    CommonText {
                        objectName: "pillText"
                        anchors.centerIn: parent
                        text: modelData.left ? root.intimateLName : root.intimateRName
                        color: "white"
                        font.pixelSize: 12
                    }
                }
            }

            Rectangle {
                objectName: "swapButton"
                x: 136
                y: 120
                width: 80
                height: 24
                radius: 16
                visible: root.selectTagId >= 0 && root.tagLIndex !== root.tagRIndex
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#FF00E0D7" }
                    GradientStop { position: 1; color: "#FF00D2E8" }
                }

                Row {
                    anchors.centerIn: parent
                    spacing: 2

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        source: "qrc:/resource/main/qv_icon_voice_change.png"
                    }

                    CommonText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("标签对调")
                        color: "white"
                        font.pixelSize: 12
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.swapSides()
                }
            }
        }

        CommonText {
            id: tagsTitle
            x: 24
            y: head.y + head.height + 32
            text: qsTr("挚友标签")
            color: "#FFE8E8E9"
            font.pixelSize: 14
        }

        Flickable {
            x: 24
            y: tagsTitle.y + tagsTitle.height + 14
            width: parent.width - 48
            height: 200
            clip: true
            contentWidth: width
            contentHeight: tagGrid.height
            ScrollBar.vertical: CommonScrollBar {}

            Grid {
                id: tagGrid
                columns: 3
                spacing: 16

                Repeater {
                    model: cpIntimateListModel

                    Rectangle {
                        readonly property bool chosen: root.selectTagId === model.tagId

                        objectName: "tag" + index
                        width: 107
                        height: 32
                        radius: 16
                        color: chosen ? "#FF16AEF0" : "#FF3D3E43"

                        CommonText {
                            objectName: "tagText"
                            anchors.centerIn: parent
                            text: model.tagSameType ? model.tagLName : model.tagLName + "-" + model.tagRName
                            color: parent.chosen ? "white" : "#FFA2A3A5"
                            font.pixelSize: 14
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.chooseTag(index)
                        }
                    }
                }
            }
        }

        Rectangle {
            id: purchase
            objectName: "buyButton"

            readonly property bool enabledState: root.selectTagId > 0

            anchors.left: parent.left
            anchors.leftMargin: 28
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            height: 52
            radius: 26
            color: enabledState ? "#FF16AEF0" : "#FF46474B"

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 7
                text: qsTr("购买并发送请求")
                color: purchase.enabledState ? "white" : "#FF747578"
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }

            Image {
                x: 156
                y: 29
                width: 12
                height: 16
                source: purchase.enabledState ? "qrc:/resource/main/icon_chatroom_diamond_16.png"
                                              : "qrc:/resource/main/icon_chatroom_diamond_16_dis.png"
            }

            CommonText {
                x: 172
                y: 29
                text: "999"
                color: purchase.enabledState ? "white" : "#FF747578"
                font.family: "DIN Alternate Bold"
                font.bold: true
                font.pixelSize: 12
            }

            MouseArea {
                objectName: "buyArea"
                anchors.fill: parent
                enabled: purchase.enabledState
                cursorShape: purchase.enabledState ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: {
                    root.intimateModel.getPosition(root.x, root.y, root.width, root.height)
                    root.intimateModel.bindIntimate(root.intimateUid, root.selectTagId,
                                                    root.tagLIndex, root.tagRIndex)
                }
            }
        }
    }
}
