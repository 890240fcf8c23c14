import QtQml 2.12

// What the room logic does when an activity page of the right column is clicked.
QtObject {
    // Activity pages are web pages of the outside logic.
    function onPageClicked(openType, linkUrl) {
        hostAnswers.unavailable()
    }
}
