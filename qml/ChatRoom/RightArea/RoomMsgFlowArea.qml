import QtQuick 2.12

// Filled in when the message tabs lands.
Item {
}
