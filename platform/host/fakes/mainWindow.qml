import QtQml 2.12

// The native main window.
QtObject {
    signal sigWindowClick()
}
