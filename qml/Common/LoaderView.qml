import QtQuick 2.12

// Loads the entry `currentIndex` of `sources` (nothing for an index outside it).
Loader {
    id: root

    property var sources: []
    property int currentIndex: 0

    source: sources && currentIndex >= 0 && currentIndex < sources.length ? sources[currentIndex] : ""
}
