import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The gifts of a gift series, beside the series' name.
Control {
    id: root

    readonly property var serial: giftBox.popupModel.serialGift

    implicitWidth: 467
    implicitHeight: 72
    padding: 0

    background: Image {
        source: "qrc:/resource/chatroom/gift/bg_serial.png"
    }

    contentItem: Row {
        spacing: 12

        Column {
            width: 76
            anchors.verticalCenter: parent.verticalCenter

            CommonText {
                objectName: "serialName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.serial ? root.serial.serialGiftName : ""
                color: "#FFFFFFFF"
                font.family: "Alibaba PuHuiTi R"
                font.pixelSize: 14
            }

            CommonText {
                objectName: "serialSubName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: root.serial ? root.serial.serialGiftSubName : ""
                color: "#CCFFFFFF"
                font.pixelSize: 12
            }
        }

        ListView {
            id: gifts
            objectName: "serialGifts"
            width: 467 - 76 - 12
            height: 72 - 5
            y: 5
            clip: true
            orientation: ListView.Horizontal
            spacing: 4
            leftMargin: 2
            topMargin: 4
            rightMargin: 6
            bottomMargin: 2
            boundsBehavior: Flickable.StopAtBounds
            model: root.serial

            ScrollBar.horizontal: HorScrollBar {
                color: "#4DFFFFFF"
            }

            delegate: Item {
                width: 60
                height: 60

                CommonImage {
                    id: giftPicture
                    objectName: "giftPicture"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 6
                    width: 32
                    height: 32
                    cacheSource: giftImg
                }

                CommonText {
                    objectName: "giftName"
                    anchors.top: giftPicture.bottom
                    anchors.topMargin: 4
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: giftName
                    color: "#FFE8E8E9"
                    font.pixelSize: 12
                }
            }
        }
    }
}
