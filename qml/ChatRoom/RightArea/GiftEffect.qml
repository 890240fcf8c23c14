import QtQuick 2.12

// Filled in when the gift effects lands.
Item {
}
