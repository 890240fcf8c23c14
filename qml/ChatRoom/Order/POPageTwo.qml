import QtQuick 2.12

// Filled in when order pushing lands.
Item {
}
