import QtQml 2.12

// Keyboard focus between the native window and the scene.
QtObject {
    signal sigUnActive()

    function switchWindow() {
        fakeCallLog.record("QmlInputFocusHelper", "switchWindow", [])
    }
}
