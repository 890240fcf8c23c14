import QtQuick 2.12
import "../../Common"

// A chat message: the sender's header and the text in the sender's chat
// bubble, with an optional tip pointing at the pendant or the bubble.
Item {
    id: root

    property var user: itemData.userInfo
    property int pendantTip: itemData.showPendantTip || 0

    width: Math.max(header.width, message.width + 50, tip.visible ? tip.width + 50 : 0)
    height: message.height + 36 + (tip.visible ? tip.textHeight + 23 : 0)

    UserInfo {
        id: header
    }

    Item {
        id: bubble
        objectName: "bubble"

        x: 30
        y: 17
        width: message.width + 32
        height: message.height + 24

        BorderImage {
            anchors.fill: parent
            source: root.user.msgBubbleImg || ""
            // A sender's bubble is on each of their rows: decoded once, shared.
            cache: true
            border.left: 21
            border.top: 21
            border.right: 21
            border.bottom: 21
        }

        SelectedText {
            id: message
            objectName: "message"
            x: 16
            y: 12
            width: Math.min(implicitWidth + 10, proMaxWidth) + 3
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.WrapAnywhere
            text: itemData.textStr || ""
            color: itemData.textColor || "#FFE8E8E9"
            font.pixelSize: 16
            font.weight: Font.Medium
        }

        MouseArea {
            objectName: "bubbleMouse"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            enabled: !root.user.noBubbleImg
            onClicked: root.user.onBubbleImgClick()
        }
    }

    PendantTip {
        id: tip
        objectName: "pendantTip"
        x: 30
        anchors.top: bubble.bottom
        anchors.topMargin: 4
        tip: root.pendantTip
    }
}
