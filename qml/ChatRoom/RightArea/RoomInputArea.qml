import QtQuick 2.12

// Filled in when the input row lands.
Item {
    // The emoji panel the room's close button closes.
    property QtObject emojiBar: QtObject {
        property bool dialogShowing: false

        function close() {
        }
    }
}
