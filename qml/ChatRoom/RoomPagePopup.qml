import QtQuick 2.12
import QtQuick.Controls 2.12

// The frame of the room's order pop-ups: a panel inside the room page that
// opens itself when created, closes only when its view says so, shows
// centred and never leaves the page, wherever it is moved.
Popup {
    id: root

    property Item container: hvlChatroom

    function clamp(value, room) {
        return Math.max(0, Math.min(value, room))
    }

    function keepInside() {
        if (!container)
            return
        x = clamp(x, container.width - width)
        y = clamp(y, container.height - height)
    }

    function outside() {
        return container !== null && (x !== clamp(x, container.width - width)
                                      || y !== clamp(y, container.height - height))
    }

    parent: container
    leftPadding: 16
    rightPadding: 16
    topPadding: 0
    bottomPadding: 12
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        color: "#FF292A2F"
        radius: 8
    }

    onAboutToShow: {
        x = (container.width - width) / 2
        y = (container.height - height) / 2
    }
    // A popup applies its new position after announcing it, so a position
    // written back from the announcement would be overwritten: the clamp
    // follows right after.
    onXChanged: {
        if (outside())
            Qt.callLater(keepInside)
    }
    onYChanged: {
        if (outside())
            Qt.callLater(keepInside)
    }
    Component.onCompleted: open()
}
