import QtQuick 2.12

// Names and messages from the service are never read as rich text.
Text {
    textFormat: Text.PlainText
}
