import QtQuick 2.12
import QtQuick.Controls 2.12

// A dark context menu; users add the items. A click anywhere in the main
// window closes it, unless the pointer is over one of its entries (the user
// binds `menuHorverd` to that), so an entry's own click still runs.
Menu {
    id: root

    property bool menuHorverd: false

    width: 120
    topPadding: 3
    bottomPadding: 3

    background: Rectangle {
        implicitWidth: 120
        color: "#292A2F"
    }

    Connections {
        target: mainWindow
        function onSigWindowClick() {
            if (!root.menuHorverd)
                root.visible = false
        }
    }
}
