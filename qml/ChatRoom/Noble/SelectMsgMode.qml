import QtQuick 2.12
import QtQuick.Controls 2.12

// Filled in when the noble privileges land.
Popup {
    width: 120
    height: 91
}
