import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The relation settings: who sees the cards, whether the CP relation shows in
// chat rooms, and the bound partners with their unbinding. Each switch only
// asks the model, which changes the value.
RelationWindow {
    id: root

    width: 500
    height: 510
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    backColor: "#FF292A2F"
    windowTitle: qsTr("设置")
    titleBarHeight: 44

    client: Item {
        // Placed from the window's top.
        Item {
            y: -root.titleBarHeight
            width: root.width
            height: root.height

            Row {
                id: ruleRow
                anchors.right: parent.right
                anchors.rightMargin: 24
                y: 56
                spacing: 2

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("玩法介绍")
                    color: ruleMouse.containsMouse ? "#16AEF0" : "#E8E8E9"
                    font.pixelSize: 14
                }

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: ruleMouse.containsMouse ? "qrc:/resource/main/icon_navigation_return_hover.png"
                                                    : "qrc:/resource/main/icon_navigation_return_nor.png"
                }
            }

            MouseArea {
                id: ruleMouse
                objectName: "ruleLink"
                x: ruleRow.x
                y: ruleRow.y
                width: ruleRow.width
                height: ruleRow.height
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: cpSettingView.showRule(1)
            }

            CommonText {
                x: 24
                y: 93
                text: qsTr("显示挚友卡片")
                color: "#A2A3A5"
                font.pixelSize: 14
            }

            Image {
                objectName: "cardSwitch"
                x: 119
                y: 95
                width: 32
                height: 16
                source: cpSettingView.homepageShowCP ? "qrc:/resource/checkbox/switch_on.png"
                                                     : "qrc:/resource/checkbox/switch_off.png"

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: cpSettingView.reverseCPCardSwitch()
                }
            }

            CommonText {
                x: 24
                y: 119
                text: qsTr("对他人显示个人主页的所有挚友卡片")
                color: "#747578"
                font.pixelSize: 12
            }

            Rectangle {
                x: 24
                y: 158
                width: 452
                height: 1
                color: "#0DFFFFFF"
            }

            CommonText {
                x: 24
                y: 181
                text: qsTr("在聊天室中隐藏CP关系")
                color: "#A2A3A5"
                font.pixelSize: 14
            }

            // On while the relation is hidden, that is while it does not show.
            Image {
                objectName: "chatroomSwitch"
                x: 177
                y: 183
                width: 32
                height: 16
                source: cpSettingView.chatroomShowCP ? "qrc:/resource/checkbox/switch_off.png"
                                                     : "qrc:/resource/checkbox/switch_on.png"

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: cpSettingView.reverseChatroomSwitch()
                }
            }

            Rectangle {
                x: 24
                y: 223
                width: 452
                height: 1
                color: "#0DFFFFFF"
            }

            CommonText {
                x: 24
                y: 245
                text: qsTr("选择挚友")
                color: "#A2A3A5"
                font.pixelSize: 14
            }

            ListView {
                objectName: "partnerList"
                x: 24
                y: 270
                width: parent.width - 48
                height: 216
                clip: true
                model: cpSettingView
                ScrollBar.vertical: CommonScrollBar {}

                delegate: Item {
                    width: ListView.view.width
                    height: 72

                    RadiusImage {
                        x: 24 - 24
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        radius: 20
                        url: model.avatar
                    }

                    CommonText {
                        x: 76 - 24
                        y: 13
                        text: model.nickname
                        color: "#E8E8E9"
                        font.pixelSize: 14
                    }

                    CommonText {
                        id: relation
                        x: 76 - 24
                        y: 35
                        text: model.title
                        color: model.title === "CP" ? "#FF6082" : "#00D8E0"
                        font.pixelSize: 12
                    }

                    CommonText {
                        x: relation.x + relation.width + 8
                        y: 35
                        text: model.time
                        color: "#747578"
                        font.pixelSize: 12
                    }

                    TextButton {
                        objectName: "unbindButton"
                        x: 416 - 24
                        anchors.verticalCenter: parent.verticalCenter
                        autoFixdWidth: true
                        fixdWidth: 60
                        height: 28
                        recRadius: 14
                        textStr: qsTr("解绑")
                        textFont: 12
                        fontWeight: Font.Normal
                        borderWidth: 1
                        borderColorNormal: "#FF46474B"
                        borderColorHorver: "#16AEF0"
                        textColorNormal: "#FFA2A3A5"
                        textColorHover: "#16AEF0"
                        onClicked: cpSettingView.unbindCPOrFriend(model.uid, model.type,
                                                                  root.x + root.width / 2,
                                                                  root.y + root.height / 2)
                    }
                }
            }
        }
    }
}
