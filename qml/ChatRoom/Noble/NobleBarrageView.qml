import QtQuick 2.12

// Filled in when the noble privileges land.
Item {
    property int startX: 0
    property string icon: ""
    property string superRank: ""
    property bool issuper: false
    property string avatar: ""
    property string content: ""
    property bool playing: false

    signal finished()
}
