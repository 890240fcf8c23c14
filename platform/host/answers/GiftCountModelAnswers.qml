import QtQml 2.12

// What the gift logic does when the combo card reports its animations.
QtObject {
    // The card has left: it is no longer shown.
    function onOutAnimationFinished() {
        GiftCountModel.playing = false
    }
}
