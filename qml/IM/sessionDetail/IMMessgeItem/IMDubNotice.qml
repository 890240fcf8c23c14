import QtQuick 2.12

// Filled in when the message items land.
Rectangle {
    implicitWidth: 36
    implicitHeight: 36
    color: "transparent"
}
