import QtQuick 2.12

// Filled in when the room announcement banner lands.
Item {
}
