import QtQml 2.12

// What the room logic does when the top-three pill is clicked.
QtObject {
    // The room's contribution ranking is a page of the outside logic.
    function onRankClicked(index) {
        hostAnswers.unavailable()
    }
}
