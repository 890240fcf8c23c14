import QtQuick 2.12

// Filled in when the buyer's complaint pages land.
Item {
}
