import QtQml 2.12

// Quick-match room flags.
QtObject {
    property bool isSnaproom: false
    // The user's role in a quick-match room; 0 is the buyer.
    property int ffIdentidy: 0
    // The host is in the room (the input row takes messages).
    property bool ffCurHostIsAtRoom: true
}
