import QtQml 2.12

// Voice-order invitation.
QtObject {
    // Pop-up flag: the view is loaded while it is true.
    property bool voiceVisible: false
}
