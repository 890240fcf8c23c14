import QtQuick 2.12
import "../../Common"

// A chat message: the sender's header and the text in the sender's chat
// bubble, with an optional tip pointing at the pendant or the bubble.
Item {
    id: root

    property var user: itemData.userInfo
    property int pendantTip: itemData.showPendantTip || 0

    width: Math.max(header.width, message.width + 50, tip.item ? tip.item.width + 50 : 0)
    height: message.height + 36 + (tip.item ? tip.item.textHeight + 23 : 0)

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
            objectName: "bubbleImage"
            anchors.fill: parent
            source: root.user.msgBubbleImg || ""
            // Read again for every row: a bubble changed under the same
            // address shows in the rows that follow.
            cache: false
            border.left: 21
            border.top: 21
            border.right: 21
            border.bottom: 21
        }

        // The message as the row shows it: a plain Text, laid out as the
        // selectable editor below would be (same font, wrapping, size), since
        // a busy feed makes one per row and an editor costs several times a
        // Text. The editor takes its place only while the user can start to
        // select in this row.
        Text {
            id: message
            objectName: "message"

            // The widest line unwrapped, as the editor measures it: a Text
            // that wraps reports another implicit width for text with line
            // breaks, tabs or trailing spaces, so it is read unwrapped (on
            // completion, and again when the text changes).
            property real naturalWidth: 0
            property bool measuring: true

            function measure() {
                measuring = true
                naturalWidth = implicitWidth
                measuring = false
            }

            x: 16
            y: 12
            width: Math.min(naturalWidth + 10, proMaxWidth) + 3
            visible: !selectable.item
            textFormat: Text.PlainText
            // A message that fits keeps its lines as typed, as the editor
            // would at this width; a longer one wraps anywhere.
            wrapMode: !measuring && naturalWidth + 10 > proMaxWidth ? Text.WrapAnywhere : Text.NoWrap
            text: itemData.textStr || ""
            color: itemData.textColor || "#FFE8E8E9"
            font.pixelSize: 16
            font.weight: Font.Medium

            Component.onCompleted: measure()
            onTextChanged: if (!measuring) measure()
        }

        // The selectable editor over the message, made when the pointer
        // comes over the bubble (so before a press can start a selection)
        // and kept while it holds the focus or a selection, so copying works
        // as long as the selection is shown.
        Loader {
            id: selectable
            objectName: "selectable"

            // The editor holds the focus or a selection.
            property bool held: false

            x: message.x
            y: message.y
            active: bubbleMouse.containsMouse || held
            sourceComponent: SelectedText {
                objectName: "selectableMessage"
                width: message.width
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.WrapAnywhere
                text: message.text
                color: message.color
                font: message.font

                onActiveFocusChanged: selectable.held = activeFocus || selectedText !== ""
                onSelectedTextChanged: selectable.held = activeFocus || selectedText !== ""
            }
        }

        MouseArea {
            id: bubbleMouse
            objectName: "bubbleMouse"
            anchors.fill: parent
            // Hover tells when to make the selectable editor; a press goes
            // through to it (only the right button is this area's).
            hoverEnabled: true
            acceptedButtons: root.user.noBubbleImg ? Qt.NoButton : Qt.RightButton
            onClicked: root.user.onBubbleImgClick()
        }
    }

    // Few rows show the tip: it is made only for them.
    Loader {
        id: tip
        x: 30
        anchors.top: bubble.bottom
        anchors.topMargin: 4
        active: root.pendantTip !== 0
        sourceComponent: PendantTip {
            objectName: "pendantTip"
            tip: root.pendantTip
        }
    }
}
