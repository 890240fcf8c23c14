import QtQuick 2.12
import "../../../Common"

// A warning line of the conversation (from the service), centred in the list.
PlainText {
    topPadding: 10
    text: MsgModel.text
    color: "#747578"
    font.pixelSize: 14
}
