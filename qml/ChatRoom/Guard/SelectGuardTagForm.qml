import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "../../Common"
import ".."

// The medal choice: one card per guard medal of the user, and the card for
// wearing none. The guard logic opens it (`guardTagList.show()`) and does the
// choosing; a host also sees their own group's medal and may rename it.
AutoCloseBWindow {
    id: root

    property int contentLeftMargin: 24
    readonly property var tagList: guardLogicHandler.guardTagList
    readonly property bool onHostSeat: guardLogicHandler.currentHost

    width: 400
    height: 445
    windowTitle: qsTr("选择守护勋章")
    titleBarHeight: 44

    Connections {
        target: root.tagList
        function onShow() {
            root.show()
        }
    }

    ButtonGroup {
        id: cardGroup
        objectName: "cardGroup"
    }

    EditGuardTagForm {
        id: editForm
        objectName: "editForm"
    }

    client: ColumnLayout {
        width: 400
        height: 401
        spacing: 0

        CommonText {
            objectName: "wearHint"
            Layout.leftMargin: root.contentLeftMargin
            Layout.topMargin: 16
            visible: !root.onHostSeat
            text: qsTr("选择的守护勋章，将在本房间发言时跟随昵称展示")
            color: "#FFA2A3A5"
            font.pixelSize: 12
        }

        Rectangle {
            objectName: "hostBand"
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            visible: root.onHostSeat
            color: "#6616AEF0"

            CommonText {
                anchors.centerIn: parent
                text: qsTr("当前处于主播位，不会展示选择的守护勋章哦")
                color: "white"
                font.pixelSize: 12
            }
        }

        Flickable {
            id: cardArea
            objectName: "cardArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 16
            Layout.bottomMargin: root.onHostSeat ? 25 : 0
            clip: true
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: cardGrid.height

            // More medals are asked for near the end of the list.
            onContentYChanged: {
                if (contentY + height + 20 >= contentHeight)
                    root.tagList.requestGuardList(true)
            }

            ScrollBar.vertical: CommonScrollBar {
            }

            Grid {
                id: cardGrid
                objectName: "cardGrid"
                x: 24
                columns: 2
                rowSpacing: 12
                columnSpacing: 12

                GuardTagDetail {
                    objectName: "noSelCard"
                    type: GuardTagDetail.DetailType.NoSel
                    using: true
                    ButtonGroup.group: cardGroup
                    onClicked: root.tagList.requestSelGuardTag("0")
                }

                Repeater {
                    model: root.tagList

                    GuardTagDetail {
                        objectName: "medalCard" + index
                        type: GuardTagDetail.DetailType.Normal
                        using: model.isUsing
                        latest: model.isLatest
                        hostName: model.hostName
                        tagModel: model.tagModel
                        currentHost: model.isCurrentHostTag
                        ButtonGroup.group: cardGroup
                        onClicked: root.tagList.requestSelGuardTag(tagModel.hostUid)
                    }
                }
            }
        }

        Rectangle {
            objectName: "hostStrip"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.preferredHeight: 72
            visible: root.onHostSeat
            color: "#FF292A2F"

            RowLayout {
                anchors.fill: parent
                spacing: 0

                AnimationAvaItem {
                    objectName: "ownAvatar"
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    avaImageSource: root.tagList.avatar
                }

                Column {
                    Layout.leftMargin: 12
                    spacing: 1

                    Row {
                        spacing: 4

                        CommonText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("我的守护团勋章")
                            color: "white"
                            font.pixelSize: 14
                        }

                        GuardTag {
                            objectName: "ownMedal"
                            anchors.verticalCenter: parent.verticalCenter
                            height: 16
                            url: "qrc:/resource/chatroom/guard/tag.png"
                            fmName: root.tagList.fmName
                            guardName: root.tagList.customName
                            isGold: true
                            level: 0
                            scaleFactor: 1
                        }
                    }

                    CommonText {
                        objectName: "editUsedUp"
                        visible: !root.tagList.editable
                        text: qsTr("每月可修改1次，本月已无编辑次数")
                        color: "#FF747578"
                        font.pixelSize: 12
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                Button2 {
                    objectName: "editButton"
                    Layout.preferredWidth: 76
                    Layout.preferredHeight: 32
                    radius: 16
                    text: qsTr("编辑勋章")
                    font.pixelSize: 14
                    normalTextColor: "#FFD4D4D5"
                    normalBorderColor: "#FF747578"
                    disabledTextColor: "#FF46474B"
                    disabledBorderColor: "#FF46474B"
                    enabled: root.tagList.editable
                    onClicked: editForm.show()
                }
            }
        }
    }
}
