import QtQuick 2.12

// A piece of the noble banner's line: plain text, 12 px, white unless it is
// a highlight.
Text {
    textFormat: Text.PlainText
    color: "white"
    font.pixelSize: 12
}
