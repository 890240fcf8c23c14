import QtQuick 2.12
import QtGraphicalEffects 1.12
import "../../Common"
import ".."

// Announces a newly earned decoration: what it is, how it was earned and how
// long it lasts, previewed as a chat bubble or on the user's avatar. Its
// button tells the object and hides the window.
AutoCloseAWindow {
    id: root

    width: 400
    height: 370
    titleBarHeight: 44
    windowTitle: ""
    cuttingLineVisible: false

    Connections {
        target: pendantDetail

        function onShowNewPendant() {
            root.show()
        }
    }

    client: Item {
        // Window coordinates, less the title bar.
        readonly property int windowTop: -root.titleBarHeight

        Text {
            objectName: "title"
            y: parent.windowTop + 32
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: pendantDetail.titleOfNew
            color: "#FFD4D4D5"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 16
        }

        Text {
            objectName: "explain"
            y: parent.windowTop + 62
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: pendantDetail.explainOfNew
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }

        Item {
            id: bubblePreview
            objectName: "bubblePreview"

            width: 352
            height: 110
            y: parent.windowTop + 98
            anchors.horizontalCenter: parent.horizontalCenter
            visible: pendantDetail.isBubble
            layer.enabled: visible
            layer.effect: OpacityMask {
                maskSource: Rectangle {
                    width: bubblePreview.width
                    height: bubblePreview.height
                    radius: 8
                }
            }

            CommonImage {
                id: bubbleBack

                anchors.fill: parent
                visible: false
                fillMode: Image.PreserveAspectCrop
                imageCrop: false
                cacheSource: pendantDetail.isBubble ? pendantDetail.pendantImgOfNew : ""
            }

            FastBlur {
                anchors.fill: parent
                source: bubbleBack
                radius: 64
            }

            Rectangle {
                anchors.fill: parent
                color: "#99181626"
            }

            CommonImage {
                width: 125
                height: 90
                anchors.centerIn: parent
                imageCrop: false
                cacheSource: pendantDetail.isBubble ? pendantDetail.pendantImgOfNew : ""
            }
        }

        Item {
            objectName: "pendantPreview"
            width: 110
            height: 110
            y: parent.windowTop + 98
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !pendantDetail.isBubble

            CommonImage {
                anchors.fill: parent
                imageCrop: false
                cacheSource: pendantDetail.isBubble ? "" : pendantDetail.pendantImgOfNew
            }

            AvaItem {
                width: 78
                height: 78
                anchors.centerIn: parent
                avaImageSource: pendantDetail.avatarOfNew
            }
        }

        Text {
            objectName: "pendantName"
            y: parent.windowTop + 220
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: pendantDetail.pendantNameOfNew
            color: "#FFD4D4D5"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 16
        }

        Text {
            objectName: "earnDesc"
            y: parent.windowTop + 248
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: pendantDetail.earnDescOfNew
            color: "#FF747578"
            font.pixelSize: 12
        }

        Text {
            objectName: "overTime"
            y: parent.windowTop + 277
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: pendantDetail.overTimeOfNew
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }

        Button2 {
            objectName: "newButton"
            width: 96
            height: 32
            y: parent.windowTop + 314
            anchors.horizontalCenter: parent.horizontalCenter
            radius: 16
            borderWidth: 0
            font.pixelSize: 14
            text: pendantDetail.buttonDescOfNew
            normalBackgroundColor: "#FF16AEF0"
            normalTextColor: "#FFE8E8E9"
            onClicked: {
                pendantDetail.newPendantClicked()
                root.hide()
            }
        }
    }
}
