import QtQuick 2.12
import QtQuick.Window 2.13

// A plain top-level window for room and order dialogs: users set its flags,
// modality, colour and size. It hides when the room page is destroyed.
Window {
    id: root

    Connections {
        target: mainView
        function onChatRoomDestoryed() {
            root.hide()
        }
    }
}
