import QtQml 2.12

// The finished guard mission.
QtObject {
    // Pop-up flag: the view is loaded while it is true.
    property bool visible: false
}
