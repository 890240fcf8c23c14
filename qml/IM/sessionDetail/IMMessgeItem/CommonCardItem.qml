import QtQuick 2.12

// Filled in when the message items land.
Item {
    implicitWidth: 36
    implicitHeight: 36
}
