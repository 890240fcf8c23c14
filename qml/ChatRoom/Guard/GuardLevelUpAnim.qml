import QtQuick 2.12

// Filled in when the guard medal lands.
Item {
}
