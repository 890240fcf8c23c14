import QtQml 2.12

// What the emoji logic does when the emoji panel calls it.
QtObject {
    // An unlocked emoji picked in the panel goes to the room as the user's
    // message (the room logic sends it through the im library; in the road
    // tests without the im library it is only recorded).
    function emojiClicked(id, gifUrl, tabId) {
        if (typeof roomChatLogic !== "undefined" && roomChatLogic)
            roomChatLogic.sendEmoji(String(id), String(gifUrl))
    }

    // The emoji logic's toasts show in the main window.
    function showToast(text) {
        hostAnswers.toast(text)
    }

    // Buying an emoji is a payment, which lies outside the client (earning
    // one shows its unlock tip: EmojiUnlockAnswers.qml).
    function buyEmoji(id, name, price, timeSpan) {
        hostAnswers.unavailable()
    }

    // A gift sent in the room (the gift box's send) unlocks the emojis that
    // any gift unlocks; the panel's cells open at once.
    function _giftSent() {
        var ids = emojisItemModel.unlock(1)
        for (var i = 0; i < ids.length; ++i)
            emojiModel.sigBuySuccess(ids[i])
    }

    // The like or unlike menu of an emoji is a menu of the outside logic.
    function onEmojiRightClicked(isLike, id, name, x, y) {
        hostAnswers.unavailable()
    }

    // Adding the checked emojis to the liked ones (1) or removing them (0):
    // done, and the panel leaves its edit mode.
    function addOrMoveLikes(add) {
        emojiModel.sigCancelLikeSuccess()
    }
}
