import QtQml 2.12

// What the room logic does when the hall picker of the room settings asks
// to add a user: booking the hall is a paid service of the outside logic.
QtObject {
    function onAddClicked() {
        hostAnswers.unavailable()
    }
}
