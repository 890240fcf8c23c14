import QtQuick 2.12

// Filled in when the recent-rooms page lands.
Item {
}
