import QtQuick 2.12

// Filled in when the draw-and-guess windows land.
Item {
    function showAndActive() {
        visible = true
    }

    function close() {
        visible = false
    }

    function hide() {
        visible = false
    }

    visible: false
}
