import QtQuick 2.12
import QtQuick.Window 2.12

// Filled in when the buyer's orders land.
Window {
    function showAndActive() {
        show()
        requestActivate()
    }

    width: 400
    height: 564
    color: "#FF292A2F"
}
