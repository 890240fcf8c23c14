import QtQml 2.12

// The voice-order guide.
QtObject {
    // Pop-up flag: the view is loaded while it is true.
    property bool isVisible: false
}
