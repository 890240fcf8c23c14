import QtQuick 2.12

// Filled in when the music player window, music library, mini player and lyrics land.
Item {
    property bool lyricVisible: false
}
