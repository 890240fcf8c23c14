import QtQuick 2.12
import "qrc:/qml/Common"

// The treasure-box entry of the carousel: the box, closed or open, with its
// countdown and the number of boxes to grab; a left click grabs.
Item {
    id: root

    width: 142
    height: 104

    CommonAnimateImage {
        id: picture
        objectName: "picture"

        width: 52
        height: 52
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        source: TreasureEntryQmlModel.opened ? "qrc:/resource/chatroom/treasurebox/box-open.apng"
                                             : "qrc:/resource/chatroom/treasurebox/box-close.apng"

        MouseArea {
            objectName: "clickArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            cursorShape: Qt.PointingHandCursor
            onClicked: TreasureEntryQmlModel.grab()
        }
    }

    Text {
        objectName: "countText"
        anchors.horizontalCenter: picture.horizontalCenter
        anchors.bottom: picture.bottom
        anchors.bottomMargin: 2
        textFormat: Text.PlainText
        text: TreasureEntryQmlModel.countText
        color: "white"
        font.pixelSize: 10
    }

    // Always shown: an empty badge still marks the box.
    Rectangle {
        objectName: "amountBadge"
        anchors.top: picture.top
        anchors.topMargin: 2
        anchors.right: picture.right
        anchors.rightMargin: 2
        width: amount.contentWidth + 10
        height: 15
        radius: 10
        color: "#FE405A"
        border.color: "white"
        border.width: 1

        Text {
            id: amount
            objectName: "amount"

            anchors.centerIn: parent
            text: TreasureEntryQmlModel.amount
            color: "white"
            font.pixelSize: 10
            visible: TreasureEntryQmlModel.amount > 0
        }
    }
}
