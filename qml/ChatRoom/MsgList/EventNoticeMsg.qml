import QtQuick 2.12
import "../../Common"

// An event notice: the service's text (rich text) in the event's frame, led
// by the event's icon and followed by its button when the event has them.
Item {
    id: root

    property string frontIcon: itemData.frontIcon || ""
    property string rearIcon: itemData.rearIcon || ""
    // The text's room: the frame's sides and the button's place.
    property real maxTextWidth: Math.max(0, proMaxWidth - 128)

    width: Math.min(proMaxWidth, text.width + 128) - (rearIcon === "" ? 80 : 0)
    height: text.height + 34

    CommonBorderImage {
        objectName: "background"
        anchors.centerIn: parent
        width: parent.width - 8
        height: parent.height - 8
        border.left: 62
        border.right: 62
        border.top: 21
        border.bottom: 21
        cacheSource: itemData.backgroundUrl || ""
    }

    CommonText {
        id: text
        objectName: "text"
        x: 16
        y: 12
        width: Math.min(implicitWidth, root.maxTextWidth)
        textFormat: Text.RichText
        wrapMode: Text.WrapAnywhere
        // Blanks that leave room for the icon drawn over the text's start.
        text: (root.frontIcon !== "" ? "<span>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span>" : "") + (itemData.textStr || "")
        color: "white"
        font.pixelSize: 14

        MouseArea {
            objectName: "textMouse"
            anchors.fill: parent
            onClicked: itemData.onContentClick()
        }
    }

    // Shown as the event gives it: not through the download cache.
    Image {
        objectName: "frontIcon"
        x: 16
        y: 14
        width: 18
        height: 18
        visible: root.frontIcon !== ""
        source: root.frontIcon
    }

    RadiusImage {
        objectName: "rearButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 74
        height: 32
        radius: 16
        visible: root.rearIcon !== ""
        url: root.rearIcon

        MouseArea {
            objectName: "rearMouse"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: itemData.onEventMsgClick()
        }
    }
}
