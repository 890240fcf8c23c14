import QtQuick 2.12
import "../../Common"

// Filled in when personal-room dispatch lands.
BaseWindow {
    function timerStart() {
    }
}
