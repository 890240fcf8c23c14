import QtQuick 2.12

// Filled in when the live lobby lands.
Item {
}
