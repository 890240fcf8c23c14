import QtQml 2.12

// What the room logic does when the treasure box is clicked.
QtObject {
    // Grabbing from the treasure box is settled by the service, outside the client.
    function grab() {
        hostAnswers.unavailable()
    }
}
