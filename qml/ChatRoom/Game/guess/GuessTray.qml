import QtQuick 2.12

// Filled in when the draw-and-guess invitation lands.
Item {
}
