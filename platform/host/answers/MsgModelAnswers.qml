import QtQml 2.12

// What the message centre's model layer does for a message's openers.
QtObject {
    // A picture message opens in the picture viewer.
    function openImage(path) {
        if (path)
            QmlSignalManager.showBigImage(path)
    }

    function openPersonCard() {
        hostAnswers.unavailable()
    }

    function openRoomCard() {
        hostAnswers.unavailable()
    }

    function openLinkUrl() {
        hostAnswers.unavailable()
    }
}
