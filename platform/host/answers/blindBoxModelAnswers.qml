import QtQml 2.12

// What the gift logic does when the blind-box shelf calls it.
QtObject {
    // The whole shelf, the exchange of a hidden gift and opening a box are
    // pages and payments of the outside logic.
    function showBlindShelf() {
        hostAnswers.unavailable()
    }

    function conversionBlind(url) {
        hostAnswers.unavailable()
    }

    function statsButtonClicked() {
        hostAnswers.unavailable()
    }
}
