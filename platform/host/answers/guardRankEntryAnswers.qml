import QtQml 2.12

// What the guard logic does when the radio room's guard-group entry is clicked.
QtObject {
    // The guard group's ranking is a page of the outside logic.
    function openGuardRank() {
        hostAnswers.unavailable()
    }
}
