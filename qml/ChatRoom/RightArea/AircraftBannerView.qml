import QtQuick 2.12

// Filled in when the aircraft banner lands.
Item {
    id: root

    visible: false
}
