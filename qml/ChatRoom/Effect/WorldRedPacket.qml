import QtQuick 2.12

// Filled in when the world red-packet banner lands.
Item {
}
