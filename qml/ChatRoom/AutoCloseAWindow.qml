import QtQuick 2.12
import "../Common"

// Base of the room's top-level dialogs: hides itself when the room page is
// destroyed, so no dialog of a room outlives it.
ClassAWindow {
    id: root

    Connections {
        target: mainView
        function onChatRoomDestoryed() {
            root.hide()
        }
    }
}
