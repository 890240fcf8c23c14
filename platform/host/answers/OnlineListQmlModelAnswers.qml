import QtQml 2.12

// What the room logic does when a user of the online list is clicked.
QtObject {
    // The user's card lies outside the client.
    function onAvaClicked(uid) {
        hostAnswers.unavailable()
    }
}
