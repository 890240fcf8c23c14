import QtQml 2.12

// The dispatch bar.
QtObject {
    // A dispatch is running.
    property bool isplaying: false
}
