import QtQuick 2.12
import QtQuick.Window 2.12
import QtTorvel.Window 1.0

// An empty frameless window.
Window {
    id: root

    Item {
        anchors.fill: parent
    }

    FramelessHelper {
    }
}
