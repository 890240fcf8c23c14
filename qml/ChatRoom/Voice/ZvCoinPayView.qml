import QtQuick 2.12
import "../../Common"

// Filled in when the bill and coin payment lands.
BaseWindow {
    id: mainWindow

    property string bossid: ""
    property string contractid: ""
    property string zvbalance: ""
    property string diamondbalance: ""
    property string balancestatus: ""
    property string diamondtotal: ""

    function showAndActive() {
        mainWindow.show()
        mainWindow.requestActivate()
    }
}
