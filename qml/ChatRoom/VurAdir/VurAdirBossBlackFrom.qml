import QtQuick 2.12
import "../../Common"

// Filled in when the quick-match dialogs land.
BaseWindow {
    id: root

    function showAndActive() {
        root.show()
        root.requestActivate()
    }
}
