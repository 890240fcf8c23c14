import QtQuick 2.12

// Filled in when the dispatch guide lands.
Item {
    property int step: -1
}
