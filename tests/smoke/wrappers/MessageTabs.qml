import QtQuick 2.12

// Stands for the message tabs: the lyric area and the menu reached by name.
Item {
    id: mainview

    width: 1280
    height: 800

    Item {
        id: lyric
        property bool lyricVisible: false
    }

    Item {
        id: menu
        visible: false
    }
}
