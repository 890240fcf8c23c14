import QtQuick 2.12
import "../../Common"

// A draw-and-guess tip of the feed (GuessEndTipMsg, GuessItemTipMsg): the
// game's line and, for the two kinds of tip that ask the user to act, a
// button with the kind's text.
Item {
    id: root

    property string buttonText
    property bool hasButton: itemData.gameMsgType === 1120 || itemData.gameMsgType === 1208

    width: proMaxWidth
    height: content.height

    PlainText {
        id: content
        objectName: "content"
        width: Math.min(implicitWidth + 10, proMaxWidth - 112) + 2
        wrapMode: Text.WrapAnywhere
        text: itemData.gameContent || ""
        color: "#FF16AEF0"
        font.pixelSize: 16
    }

    Rectangle {
        objectName: "gameButton"
        anchors.left: content.right
        anchors.leftMargin: 8
        anchors.verticalCenter: content.verticalCenter
        width: 72
        height: 22
        radius: 14
        visible: root.hasButton
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFFE3D9C" }
            GradientStop { position: 1; color: "#FFF849DF" }
        }

        CommonText {
            objectName: "buttonText"
            anchors.centerIn: parent
            text: root.buttonText
            color: "white"
            font.pixelSize: 12
        }

        MouseArea {
            objectName: "buttonMouse"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: itemData.onGameClicked()
        }
    }
}
