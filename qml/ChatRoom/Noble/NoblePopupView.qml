import QtQuick 2.12
import "../../Common"

// Filled in when the noble pop-up lands.
BaseWindow {
    property var parentWin
}
