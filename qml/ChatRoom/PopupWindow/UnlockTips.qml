import QtQuick 2.12
import "../../Common"

// The tip of an emoji to unlock (shown in the room's tip pop-up).
Rectangle {
    width: 400
    height: 276
    color: "#393A3F"

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        Item {
            width: 1
            height: 25
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: emojiModel.unlockTitle
            textFormat: Text.PlainText
            color: "#D4D4D5"
            font.pixelSize: 16
        }

        Item {
            width: 1
            height: 12
        }

        CommonImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            cacheSource: emojiModel.emojiUrl
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 360)
            text: emojiModel.emojiDesc
            textFormat: Text.PlainText
            color: "#A2A3A5"
            font.pixelSize: 12
            elide: Text.ElideMiddle
        }

        Item {
            width: 1
            height: 16
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 360)
            text: emojiModel.unlockDesc
            textFormat: Text.PlainText
            color: "#A2A3A5"
            font.pixelSize: 14
            elide: Text.ElideMiddle
        }

        Item {
            width: 1
            height: 32
        }

        TipButtons {
            anchors.horizontalCenter: parent.horizontalCenter
            actionText: emojiModel.buttonDesc
            onActionClicked: emojiModel.readyToGetEmoji()
        }
    }
}
