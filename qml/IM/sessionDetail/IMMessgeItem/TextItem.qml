import QtQuick 2.12
import "../../../Common"
import "../../../Common/RichText.js" as RichText

// A text message: selectable text in the bubble, the user's own in blue. The
// text comes from a user: it is escaped before it is shown as rich text, so
// its markup reads as text.
IMMessageBase {
    avaSource: SenderModel.avatar
    isLeft: !MsgModel.selfMsg
    rightBackGround: "qrc:/resource/im/bubble/im_bubble_blue_right.png"

    contentview: Component {
        // Laid out 340 wide; the bubble takes the size of the text itself.
        Item {
            width: textEdit.contentWidth
            height: textEdit.contentHeight

            SelectedText {
                id: textEdit
                objectName: "messageText"
                width: 340
                textFormat: TextEdit.RichText
                // Line feeds stay line breaks.
                text: RichText.escape(MsgModel.showText).replace(/\r\n|\r|\n/g, "<br>")
                color: "white"
                font.pixelSize: 14
                horizontalAlignment: TextEdit.AlignLeft
                wrapMode: TextEdit.WrapAnywhere
            }
        }
    }
}
