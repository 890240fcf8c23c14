import QtQuick 2.12

// Filled in when the guard medal choice lands.
Item {
    visible: false
}
