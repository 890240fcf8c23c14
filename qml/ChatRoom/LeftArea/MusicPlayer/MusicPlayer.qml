import QtQuick 2.12
import "../.."

// Filled in when the music player window lands.
AutoCloseBWindow {
}
