import QtQuick 2.12

// Filled in when the game entry, team window and tray land.
Item {
}
