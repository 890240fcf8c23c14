import QtQuick 2.12
import QtQuick.Window 2.12

// Filled in when the guild invitations land.
Window {
    function showAndActive() {
        show()
        requestActivate()
    }

    width: 400
    height: 445
    color: "#FF292A2F"
}
