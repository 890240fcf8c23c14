import QtQuick 2.12
import "qrc:/qml/ChatRoom/RightArea"
import "qrc:/qml/ChatRoom/MsgList"

// The right column's chat feed (the chat messages) over its input row.
Item {
    width: 855
    height: 708

    MsgList {
        objectName: "feed"
        anchors.top: parent.top
        anchors.bottom: input.top
        width: parent.width
        listViewModel: historyMsgModel
    }

    RoomInputArea {
        id: input
        objectName: "input"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 160
    }
}
