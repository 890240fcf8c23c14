import QtQuick 2.12
import QtQuick.Window 2.12

// The frame of the host's small pop-up windows: a frameless panel in the
// menu colour that closes when the user clicks elsewhere.
Window {
    id: root

    default property alias content: panel.data

    flags: Qt.Popup | Qt.FramelessWindowHint
    color: "transparent"

    onActiveChanged: {
        if (!active)
            close()
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        radius: 4
        color: "#333439"
        border.color: "#46474B"
    }
}
