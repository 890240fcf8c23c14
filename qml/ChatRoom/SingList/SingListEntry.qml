import QtQuick 2.12

// Filled in when the sing order list lands.
Item {
}
