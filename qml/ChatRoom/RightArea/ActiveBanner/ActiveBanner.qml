import QtQuick 2.12

// Filled in when the activity banners lands.
Item {
    id: main

    property var bannerModel
}
