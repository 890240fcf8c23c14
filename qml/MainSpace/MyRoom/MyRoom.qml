import QtQuick 2.12

// Filled in when the own-rooms page lands.
Item {
}
