import QtQuick 2.12

// Filled in when the home page lands.
Item {
}
