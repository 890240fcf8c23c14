import QtQuick 2.12

// A text edit that hands keyboard focus over from the native window the first
// time it gains focus, and again after the scene lost keyboard activation.
TextEdit {
    id: input

    property bool switched: false

    onActiveFocusChanged: {
        if (activeFocus && !switched) {
            switched = true
            QmlInputFocusHelper.switchWindow()
        }
    }

    Connections {
        target: QmlInputFocusHelper
        function onSigUnActive() {
            input.switched = false
        }
    }
}
