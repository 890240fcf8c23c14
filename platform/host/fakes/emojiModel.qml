import QtQml 2.12

// Emoji panel logic.
QtObject {
    function showToast(text) {
        fakeCallLog.record("emojiModel", "showToast", [text])
    }
}
