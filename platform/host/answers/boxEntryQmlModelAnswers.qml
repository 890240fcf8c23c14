import QtQml 2.12

// What the room logic does when an entry page of the right column is clicked.
QtObject {
    // The entry pages' links are web pages of the outside logic.
    function onPageClicked(openType, linkUrl) {
        hostAnswers.unavailable()
    }
}
