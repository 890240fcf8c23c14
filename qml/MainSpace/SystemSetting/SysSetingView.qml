import QtQuick 2.12

// Filled in when the settings page lands.
Item {
}
