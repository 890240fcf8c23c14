import QtQml 2.12

// What the room logic does when the gift-tree banner is clicked.
QtObject {
    // The gift tree is a web page of the outside logic.
    function onClicked(linkUrl, openType) {
        hostAnswers.unavailable()
    }
}
