import QtQuick 2.12
import "../../../Common"

// A text message: selectable text in the bubble, the user's own in blue.
// `showText` is rich text made by the model layer, which escapes the user's
// own words before it adds markup of its own (line breaks, emoji pictures).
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
                text: MsgModel.showText
                color: "white"
                font.pixelSize: 14
                horizontalAlignment: TextEdit.AlignLeft
                wrapMode: TextEdit.WrapAnywhere
            }
        }
    }
}
