import QtQuick 2.12
import "../Common"

// Base of the room's in-page dialogs: shown, centred and kept inside the room
// page, and closed when the room page is destroyed.
ClassBWindow {
    id: root

    parentComponet: hvlChatroom

    Connections {
        target: mainView
        function onChatRoomDestoryed() {
            root.close()
        }
    }
}
