import QtQuick 2.12
import QtQuick.Controls 2.12

// A tool tip drawn entirely by its background: a box with `textTips`, placed
// at (`xPos`, `yPos` + the box height) relative to the tip.
ToolTip {
    id: root

    property var textTips: "default"
    property var xPos: 13
    property var yPos: 25

    contentItem: Item {}

    background: Item {
        Rectangle {
            x: root.xPos
            y: root.yPos + height
            width: tipText.width + 16
            height: tipText.height + 4
            color: "#FF424449"

            CommonText {
                id: tipText
                anchors.centerIn: parent
                text: root.textTips
                color: "white"
                font.pixelSize: 14
            }
        }
    }
}
