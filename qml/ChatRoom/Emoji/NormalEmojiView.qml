import QtQuick 2.12

// Filled in when the emoji panel pages land.
Item {
    property int tabId
    property bool editable: false
    property alias normalEmojiViw: grid

    height: 234

    GridView {
        id: grid
    }
}
