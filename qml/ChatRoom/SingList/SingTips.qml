import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// A small tip sized to its text. It goes away as soon as the pointer moves
// more than 8 pixels right of or below its top-left corner.
Popup {
    id: root

    property var textTips: ""

    function setTextTips(tips) {
        textTips = tips
    }

    padding: 0
    width: tipText.implicitWidth + 16
    height: tipText.implicitHeight + 4

    background: Rectangle {
        color: "#FF424449"
    }

    contentItem: Item {
        PlainText {
            id: tipText
            objectName: "tipText"
            anchors.centerIn: parent
            text: root.textTips
            color: "white"
            font.pixelSize: 14
        }

        MouseArea {
            objectName: "tipArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            cursorShape: Qt.PointingHandCursor
            onPositionChanged: {
                if (mouse.x > 8 || mouse.y > 8)
                    root.close()
            }
        }
    }
}
