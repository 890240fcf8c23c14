import QtQuick 2.12
import QtQuick.Window 2.13
import "../../Common"

// The profile page's relation cards: CP cards (type 1) and intimate-friend
// cards. A bound card opens the relation's pages, an empty one starts the
// purchase of a new relation. On the own page a bar leads to the shop and
// to the relation settings.
Item {
    id: root

    readonly property int webWidth: 375
    readonly property int webHeight: 647

    function isCp(type) {
        return type === 1
    }

    // The pop-up windows are made the first time they are asked for: a
    // window costs more to build than the rest of the page, and most visits
    // open none of them.
    function popup(loader) {
        loader.active = true
        return loader.item
    }

    function cardClicked(type, hasCP, house, info) {
        cpListModel.getBkPostion()
        if (!hasCP) {
            if (isCp(type))
                popup(cpIntroduce).showAndActive()
            else
                popup(intimateInvite).showAndActive()
        } else if (isCp(type)) {
            if (cpListModel.myself)
                popup(houseChooser).open(house, info)
            else
                cpListModel.openWebPage(house, webWidth, webHeight)
        } else {
            cpListModel.openWebPage(info, webWidth, webHeight)
        }
    }

    function entryClicked(button, type, house, info) {
        if (isCp(type)) {
            if (cpListModel.myself) {
                var bottom = button.mapToGlobal(button.width / 2, button.height)
                var menu = popup(cardMenu)
                menu.open(bottom.x - menu.width / 2, bottom.y + 3, house, info)
            } else {
                cpListModel.openWebPage(house, webWidth, webHeight)
            }
        } else {
            cpListModel.openWebPage(info, webWidth, webHeight, true)
        }
    }

    visible: cpListModel.displayCp

    Component.onCompleted: cpListModel.getBkPostion()

    Loader {
        id: cpIntroduce
        active: false
        source: "qrc:/qml/MainSpace/HomePage/CPIntroduceView.qml"
        onLoaded: item.objectName = "cpIntroduce"
    }

    Loader {
        id: intimateInvite
        active: false
        source: "qrc:/qml/MainSpace/HomePage/InviteIntimate.qml"
        onLoaded: item.objectName = "intimateInvite"
    }

    Loader {
        id: settings
        active: false
        source: "qrc:/qml/MainSpace/HomePage/CPSettingView.qml"
        onLoaded: item.objectName = "cpSetting"
    }

    Image {
        x: 41
        y: 8
        visible: cpListModel.myself
        source: "qrc:/resource/main/气泡箭头.png"
    }

    Rectangle {
        objectName: "ownBar"
        x: 32
        y: 12
        width: root.width - 64
        height: 44
        radius: 4
        color: "#0DE8E8E9"
        visible: cpListModel.myself

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter

            CommonText {
                objectName: "storeLink"
                text: qsTr("商店")
                color: "#FFE8E8E9"
                font.pixelSize: 14

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: cpListModel.showStore()
                }
            }

            CommonText {
                text: "    |    "
                color: "#747578"
                font.pixelSize: 14
            }

            CommonText {
                objectName: "settingLink"
                text: qsTr("设置")
                color: "#FFE8E8E9"
                font.pixelSize: 14

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        cpListModel.getBkPostion()
                        cpSettingView.requsetCPSettings()
                        var window = root.popup(settings)
                        window.raise()
                        window.show()
                    }
                }
            }
        }

        CommonText {
            objectName: "hiddenHint"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: !cpSettingView.homepageShowCP
            text: qsTr("挚友卡片已隐藏，仅自己可见")
            color: "#747578"
            font.pixelSize: 14
        }
    }

    ScalableGridView {
        id: grid
        objectName: "cardGrid"

        x: 32
        y: cpListModel.myself ? 72 : 28
        width: root.width - 64
        height: root.height - y
        minItemWidth: 146
        maxItemWidth: 146
        minColumns: 1
        maxColumns: 100
        gridRowSpacing: 28
        gridColumnSpacing: 28
        itemHeightWidthDvalue: 14
        model: cpListModel

        delegate: Rectangle {
            id: card

            readonly property bool cp: root.isCp(model.type)
            readonly property bool bound: model.hasCP

            objectName: "card" + index
            width: 146
            height: 160
            radius: 8
            color: "#202125"

            Image {
                anchors.fill: parent
                visible: card.cp || card.bound
                source: card.cp ? "qrc:/resource/main/pic_add_to_cp_bg.png"
                                : "qrc:/resource/main/pic_add_to_friend_bg.png"
            }

            MouseArea {
                objectName: "cardArea"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.cardClicked(model.type, model.hasCP, model.house, model.info)
            }

            // An empty card.
            Column {
                objectName: "emptyCard"
                y: 40
                width: parent.width
                spacing: 12
                visible: !card.bound

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 46
                    height: 46
                    source: card.cp ? "qrc:/resource/main/icon_add_to_cp.png"
                                    : "qrc:/resource/main/icon_friend_empty.png"
                }

                CommonText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: model.cardDescribe
                    color: card.cp ? "#FFFFFF" : "#46474B"
                    font.pixelSize: 14
                }
            }

            // A bound card.
            Item {
                objectName: "boundCard"
                anchors.fill: parent
                visible: card.bound

                Image {
                    width: 146
                    height: 28
                    source: "qrc:/resource/main/pic_add_to_cp_bg_2.png"

                    CommonText {
                        anchors.right: parent.horizontalCenter
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.title
                        color: "white"
                        font.pixelSize: 12
                    }

                    CommonText {
                        x: parent.width / 2 + 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.level
                        color: "white"
                        font.pixelSize: 12
                    }

                    ImageButton {
                        id: entry
                        objectName: "entryButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        visible: cpListModel.myself || card.cp
                        normalImage: !cpListModel.myself ? ""
                                   : card.cp ? "qrc:/resource/main/icon_myroom_normal.png"
                                             : "qrc:/resource/main/icon_more_normal.png"
                        hoverImage: !cpListModel.myself ? ""
                                  : card.cp ? "qrc:/resource/main/icon_myroom_hover.png"
                                            : "qrc:/resource/main/icon_more_hover.png"
                        onClicked: root.entryClicked(entry, model.type, model.house, model.info)
                    }
                }

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: -12
                    width: 56
                    height: 56
                    radius: 28
                    color: "#28FFFFFF"

                    RadiusImage {
                        anchors.centerIn: parent
                        width: 48
                        height: 48
                        radius: 24
                        url: model.avatar
                    }

                    MouseArea {
                        objectName: "avatarArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: cpListModel.openHomepage(model.uid)
                    }
                }

                CommonText {
                    x: 12
                    y: 100
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: model.nickname
                    color: "white"
                    font.pixelSize: 16
                }

                CommonText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 126
                    text: model.time
                    color: "white"
                    font.pixelSize: 12
                }
            }
        }
    }

    // The own CP card's choice between its house and its level page.
    Loader {
        id: houseChooser
        active: false
        sourceComponent: houseChooserWindow
    }

    Component {
        id: houseChooserWindow

        RelationWindow {
            id: chooserWindow
            objectName: "houseChooser"

            property string house: ""
            property string info: ""

            function open(houseUrl, infoUrl) {
                house = houseUrl
                info = infoUrl
                showAndActive()
            }

            width: 400
            height: 207
            minimumWidth: width
            maximumWidth: width
            minimumHeight: height
            maximumHeight: height
            windowTitle: qsTr("选择")
            titleBarHeight: 44

            client: Item {
                Image {
                    x: 96
                    y: 73 - 44
                    source: "qrc:/resource/main/icon_cp_home.png"

                    MouseArea {
                        objectName: "houseChoice"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: cpListModel.openWebPage(chooserWindow.house, root.webWidth, root.webHeight)
                    }
                }

                CommonText {
                    x: 100
                    y: 150 - 44
                    text: qsTr("进入小屋")
                    color: "#A2A3A5"
                    font.pixelSize: 14
                }

                Image {
                    x: 240
                    y: 73 - 44
                    source: "qrc:/resource/main/icon_cp_lv.png"

                    MouseArea {
                        objectName: "levelChoice"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onPressed: cpListModel.openWebPage(chooserWindow.info, root.webWidth, root.webHeight)
                    }
                }

                CommonText {
                    x: 244
                    y: 150 - 44
                    text: qsTr("挚友等级")
                    color: "#A2A3A5"
                    font.pixelSize: 14
                }
            }
        }
    }

    // The own CP card's menu under its entry button; it closes as soon as
    // it is no longer the active window.
    Loader {
        id: cardMenu
        active: false
        sourceComponent: cardMenuWindow
    }

    Component {
        id: cardMenuWindow

        Window {
            id: menuWindow
            objectName: "cardMenu"

            property string house: ""
            property string info: ""

            function open(menuX, menuY, houseUrl, infoUrl) {
                house = houseUrl
                info = infoUrl
                x = menuX
                y = menuY
                // No transient parent: a transient child counts as active
                // while its parent is, so a click on the card list would
                // never close the menu. (The Loader gives it the list's
                // window as one, so it is taken back here.)
                transientParent = null
                show()
                requestActivate()
            }

            function choose(url) {
                cpListModel.openWebPage(url, root.webWidth, root.webHeight)
                close()
            }

            width: 120
            height: arrow.height + 82
            color: "transparent"
            flags: Qt.FramelessWindowHint | Qt.Tool

            onActiveChanged: {
                if (!active)
                    close()
            }

            Image {
                id: arrow
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/resource/common/pic_box_arrow_up.png"
            }

            Rectangle {
                y: arrow.height
                width: parent.width
                height: 82
                color: "#FF292A2F"

                Repeater {
                    model: [{ text: qsTr("进入CP小窝"), house: true }, { text: qsTr("查看挚友值"), house: false }]

                    Rectangle {
                        objectName: "menuEntry" + index
                        y: 6 + index * 36
                        width: parent.width
                        height: 36
                        color: entryMouse.containsMouse ? "#333439" : "transparent"

                        CommonText {
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.text
                            color: "#E8E8E9"
                            font.pixelSize: 14
                        }

                        MouseArea {
                            id: entryMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: menuWindow.choose(modelData.house ? menuWindow.house : menuWindow.info)
                        }
                    }
                }
            }
        }
    }
}
