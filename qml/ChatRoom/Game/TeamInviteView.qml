import QtQuick 2.12

// Filled in when the game windows land.
Item {
    function showAndActive() {
        visible = true
    }

    visible: false
}
