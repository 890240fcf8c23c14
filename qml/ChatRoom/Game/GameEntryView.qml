import QtQuick 2.12
import QtQuick.Controls 2.12

// Filled in when the game entry lands.
Popup {
}
