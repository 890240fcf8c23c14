import QtQml 2.12

// The frameless window of a session dragged out of the message centre.
QtObject {
    // The item by which the window is dragged; set by the page it shows.
    property var titleBar: null

    function onMini() {
        fakeCallLog.record("dragOutWindow", "onMini", [])
    }

    function onClose() {
        fakeCallLog.record("dragOutWindow", "onClose", [])
    }
}
