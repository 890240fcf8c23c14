import QtQuick 2.12

// Loads the entry `currentIndex` of `sources` (nothing for an index outside it).
Loader {
    id: root

    property var sources: []
    property int currentIndex: 0

    // Switched by active: a source emptied while the view is still being
    // built would leave the Loader asking for an empty address once done.
    readonly property string documentUrl: sources && currentIndex >= 0 && currentIndex < sources.length
                                          ? sources[currentIndex] : ""

    active: documentUrl !== ""
    source: documentUrl
}
