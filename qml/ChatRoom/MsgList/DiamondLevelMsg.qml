import QtQuick 2.12
import "../../Common"

// A user reached a new diamond level: the line and the level's badge.
Row {
    PlainText {
        id: text
        objectName: "text"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth + 10, proMaxWidth) + 2
        wrapMode: Text.WrapAnywhere
        text: itemData.textStr || ""
        color: "#FF16AEF0"
        font.pixelSize: 14
        font.weight: Font.Medium
    }

    CommonImage {
        objectName: "badge"
        anchors.verticalCenter: parent.verticalCenter
        height: 16
        width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
        fillMode: Image.PreserveAspectFit
        mipmap: true
        imageCrop: false
        cacheSource: itemData.giftUrl || ""
    }
}
