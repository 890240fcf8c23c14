import QtQuick 2.12

// Filled in when the sleep link lands.
Item {
}
