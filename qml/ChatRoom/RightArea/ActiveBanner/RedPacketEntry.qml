import QtQuick 2.12
import "qrc:/qml/Common"

// The red-packet entry of the carousel: the packet picture with its countdown
// and count badge, and a bubble under it; a left click opens the packets.
// The world packet has its own colours.
Item {
    id: root

    width: 142
    height: 104
    visible: redPacketEntryQmlModel.visible

    CommonAnimateImage {
        id: picture
        objectName: "picture"

        width: 52
        height: 52
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        cacheSource: redPacketEntryQmlModel.entryImg

        MouseArea {
            objectName: "clickArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.PointingHandCursor
            onClicked: redPacketEntryQmlModel.onRedPacketEntryClicked()
        }
    }

    Text {
        objectName: "countDown"
        anchors.horizontalCenter: picture.horizontalCenter
        anchors.bottom: picture.bottom
        anchors.bottomMargin: redPacketEntryQmlModel.isWorld ? 4 : 7
        textFormat: Text.PlainText
        text: redPacketEntryQmlModel.countDown
        color: redPacketEntryQmlModel.isWorld ? "#8F4302" : "#FFFFE389"
        font.pixelSize: 9
    }

    Rectangle {
        objectName: "countBadge"
        x: picture.x + picture.width - 10 - width / 2
        y: picture.y + (redPacketEntryQmlModel.isWorld ? 8 : 10) - height / 2
        width: count.contentWidth + 10
        height: 15
        radius: height / 2
        color: redPacketEntryQmlModel.isWorld ? "#8F4302" : "#FE405A"
        border.color: "white"
        border.width: 1

        Text {
            id: count

            anchors.centerIn: parent
            text: redPacketEntryQmlModel.packetCount
            color: "white"
            font.pixelSize: 10
        }
    }

    Rectangle {
        objectName: "bubble"
        anchors.top: picture.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: picture.horizontalCenter
        width: 135
        height: 30
        radius: 15
        color: "#FE405A"
        visible: redPacketEntryQmlModel.bubbleVisible

        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: redPacketEntryQmlModel.bubbleText
            color: "white"
            font.pixelSize: 12
        }
    }
}
