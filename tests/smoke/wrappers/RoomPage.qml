import QtQuick 2.12
import QtQuick.Controls 2.12

// Stands for the room page: the names its documents reach in it.
Item {
    id: mainview

    width: 1280
    height: 800

    Item {
        id: hvlChatroom
        width: 1280
        height: 708

        Rectangle {
            id: innerChatroom
            anchors.fill: parent
            color: "#1D1D33"
        }

        Loader {
            id: musicPlayer
        }

        Loader {
            id: categoryPanel
        }

        Popup {
            id: popupLoader
            width: 400
            height: 350
            padding: 0
        }
    }
}
