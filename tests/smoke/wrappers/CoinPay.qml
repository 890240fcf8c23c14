import QtQuick 2.12

// Stands for the coin pay window inside the boss-pay row: its pay status is
// reached by name.
Item {
    id: mainview

    property string orderpaystatus: "0"

    width: 1280
    height: 800
}
