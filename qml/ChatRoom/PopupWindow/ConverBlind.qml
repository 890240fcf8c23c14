import QtQuick 2.12
import "../../Common"

// The tip of a blind-box gift that can be exchanged (shown in the room's tip
// pop-up).
Rectangle {
    width: 400
    height: 305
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

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            horizontalAlignment: Text.AlignHCenter
            text: windowTipsModel.message
            textFormat: Text.PlainText
            color: "#A2A3A5"
            font.pixelSize: 12
            wrapMode: Text.WrapAnywhere
        }

        Item {
            width: 1
            height: 10
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 130
            height: 90

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 80
                height: 80
                radius: 16
                color: "#0FFFFFFF"

                CommonImage {
                    anchors.centerIn: parent
                    width: 72
                    height: 72
                    cacheSource: windowTipsModel.icon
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
            height: 2
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: windowTipsModel.giftName
            textFormat: Text.PlainText
            color: "#D4D4D5"
            font.pixelSize: 14
        }

        Item {
            width: 1
            height: 14
        }

        Button2 {
            objectName: "exchangeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 76
            height: 32
            radius: 16
            borderWidth: 0
            normalBackgroundColor: "#16AEF0"
            font.pixelSize: 14
            text: qsTr("去兑换")
            // The pop-up goes first: the exchange may open a window of its own.
            onClicked: {
                popupLoader.close()
                windowTipsModel.conversionBlind()
            }
        }
    }

    TipCloseButton {
    }
}
