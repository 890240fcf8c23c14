import QtQuick 2.12

// The floor's window: a page area whose loader opens the bare page the way
// the main view opens its pages (asynchronously, by address).
Rectangle {
    width: 1280
    height: 760
    color: "#111113"

    property alias pageSource: pageLoader.source

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        x: 200
        y: 52
        width: 1080
        height: 708
        asynchronous: true
        visible: status === Loader.Ready
    }
}
