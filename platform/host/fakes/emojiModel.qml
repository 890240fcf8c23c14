import QtQml 2.12

// Emoji panel logic.
QtObject {
    // Checked emojis may be added to (removed from) the liked ones.
    property bool insertEnabled: false
    property bool eraseEnabled: false

    // The panel closes (an emoji was sent elsewhere).
    signal sigEmojiClose()
    // Answers to addOrMoveLikes.
    signal sigCancelLikeSuccess()
    signal sigCancelLikeFaild()

    // 1 adds the checked emojis to the liked ones, 0 removes them.
    function addOrMoveLikes(add) {
        fakeCallLog.record("emojiModel", "addOrMoveLikes", [add])
    }

    function clearLikeEdit() {
        fakeCallLog.record("emojiModel", "clearLikeEdit", [])
    }

    function getEmojiBox() {
        fakeCallLog.record("emojiModel", "getEmojiBox", [])
    }

    function showToast(text) {
        fakeCallLog.record("emojiModel", "showToast", [text])
    }
}
