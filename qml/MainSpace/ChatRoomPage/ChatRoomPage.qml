import QtQuick 2.12

// Filled in when the room lobby lands.
Item {
}
