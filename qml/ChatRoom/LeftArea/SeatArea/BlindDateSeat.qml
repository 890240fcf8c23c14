import QtQuick 2.12

// Filled in when the blind-date seats land.
Item {
}
