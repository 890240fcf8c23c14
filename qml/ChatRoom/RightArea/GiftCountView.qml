import QtQuick 2.12

// Filled in when the gift combo lands.
Item {
}
