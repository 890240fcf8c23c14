import QtQuick 2.12

// Filled in when the left column lands.
Item {
}
