import QtQuick 2.12

// Filled in when the emoji panel pages land.
Item {
    property bool editable: false
    property alias recentEmojiViw: recent
    property alias likeEmojiViw: liked

    width: 384
    height: 234

    GridView {
        id: recent
    }

    Repeater {
        id: liked
    }
}
