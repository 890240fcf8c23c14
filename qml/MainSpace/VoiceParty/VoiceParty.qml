import QtQuick 2.12

// Filled in when the voice party lands.
Item {
}
