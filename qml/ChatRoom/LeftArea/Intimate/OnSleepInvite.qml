import QtQuick 2.12
import "../.."

// Filled in when the sleep link lands.
AutoCloseBWindow {
    property string nickName
}
