import QtQuick 2.12
import "../../Common"

// A plain line of the chat feed (system lines of the room logic).
Item {
    id: root

    width: text.width
    height: text.height

    PlainText {
        id: text
        objectName: "text"
        width: Math.min(implicitWidth + 10, proMaxWidth) + 4
        wrapMode: Text.WrapAnywhere
        text: itemData.textStr || ""
        color: itemData.textColor || "#FFE8E8E9"
        font.pixelSize: itemData.textFontSize || 14
        font.weight: Font.Medium
    }
}
