import QtQml 2.12

// What the room logic does when the saved recording's folder link is clicked.
QtObject {
    // The folder opens in the system's file manager, outside the client.
    function onRecordPathClick() {
        hostAnswers.unavailable()
    }
}
