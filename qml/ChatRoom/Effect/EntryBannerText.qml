import QtQuick 2.12

// A name or tail of an entry banner: read-only rich text as the room logic
// composes it, one line, as wide as its content; it takes no input.
TextEdit {
    readOnly: true
    selectByMouse: false
    activeFocusOnPress: false
    enabled: false
    textFormat: TextEdit.RichText
    wrapMode: TextEdit.NoWrap
    color: "white"
    font.pixelSize: 12
}
