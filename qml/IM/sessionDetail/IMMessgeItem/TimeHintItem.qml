import QtQuick 2.12
import "../../../Common"

// The time between two stretches of a conversation, centred in the list.
PlainText {
    text: MsgModel.timeHint
    color: "#747578"
    font.pixelSize: 14
}
