import QtQuick 2.12
import "../MsgList"

// The upper, growing part of the right column: the room's chat feed, all
// messages of the room as they arrive.
// The other tabs are filled in when the message tabs land.
Item {
    id: flowArea

    MsgList {
        id: allMsgList
        objectName: "allMsgList"

        anchors.fill: parent
        anchors.topMargin: 16
        anchors.leftMargin: 16
        anchors.rightMargin: 5
        anchors.bottomMargin: 16
        listViewModel: normalMsgModel

        // Opens on the newest messages.
        Component.onCompleted: listview.positionViewAtEnd()
    }
}
