import QtQuick 2.12
import "../../../Common"
import "../../../Common/HtmlEscape.js" as HtmlEscape

// A text message: selectable text in the bubble, the user's own in blue. The
// text is another user's: it is escaped before it is shown as rich text, so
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
                text: HtmlEscape.plainToRichText(MsgModel.showText)
                color: "white"
                font.pixelSize: 14
                horizontalAlignment: TextEdit.AlignLeft
                wrapMode: TextEdit.WrapAnywhere
            }
        }
    }
}
