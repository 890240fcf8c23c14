import QtQuick 2.12

// Filled in when the entry banners lands.
Item {
}
