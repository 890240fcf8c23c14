import QtQuick 2.12

// Filled in when the seat area, seats and seat templates land.
Item {
    width: 425
}
