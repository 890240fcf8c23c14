import QtQuick 2.12
import "../../Common"

// A new-year notice: the service's text (rich text); a click opens its page.
CommonText {
    objectName: "content"
    width: proMaxWidth
    textFormat: Text.RichText
    wrapMode: Text.WrapAnywhere
    text: itemData.newYearTips ? itemData.newYearTips.content || "" : ""
    color: "white"
    font.pixelSize: 16

    MouseArea {
        objectName: "contentMouse"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: itemData.newYearTips.openH5()
    }
}
