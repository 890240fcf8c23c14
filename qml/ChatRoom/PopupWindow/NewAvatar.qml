import QtQuick 2.12
import "../../Common"

// The tip of a prize won in the room (shown in the room's tip pop-up).
Rectangle {
    width: 400
    height: 258
    color: "#292A2F"

    Column {
        anchors.horizontalCenter: parent.horizontalCenter

        Item {
            width: 1
            height: 20
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("恭喜")
            color: "#D4D4D5"
            font.pixelSize: 16
        }

        Item {
            width: 1
            height: 6
        }

        Text {
            objectName: "message"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            horizontalAlignment: Text.AlignHCenter
            text: windowTipsModel.message
            textFormat: Text.PlainText
            color: "#A2A3A5"
            font.pixelSize: 14
            wrapMode: Text.WrapAnywhere
        }

        Item {
            width: 1
            height: 10
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 130
            height: 85

            Item {
                id: prize

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 82
                height: 75

                RadiusImage {
                    objectName: "prizeIcon"
                    anchors.fill: parent
                    radius: 12
                    url: windowTipsModel.icon
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: "transparent"
                    border.width: 1
                    border.color: "#66FFFFFF"
                }

                BorderImage {
                    objectName: "overTimeTag"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: overTime.implicitWidth + 12
                    height: 14
                    border.left: 10
                    border.right: 10
                    border.top: 6
                    border.bottom: 6
                    source: "qrc:/resource/chatroom/gift/overTimebg.png"

                    Text {
                        id: overTime

                        x: 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: windowTipsModel.overTime
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 9
                    }
                }
            }

            Image {
                width: 130
                height: 60
                source: "qrc:/resource/chatroom/gift/img_flowerfly.png"
            }
        }

        Item {
            width: 1
            height: 4
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: windowTipsModel.prizeDesc
            textFormat: Text.PlainText
            color: "#D4D4D5"
            font.pixelSize: 14
        }
    }

    TipCloseButton {
    }
}
