import QtQml 2.12

// The room music player.
QtObject {
    property bool playing: false
    property bool isCreator: true
    // The red dot on the tool bar's music button.
    property bool showRedPoint: true

    function onEntryClicked() {
        fakeCallLog.record("MusicLogicHandler", "onEntryClicked", [])
    }

    // The logic calls `openPlayer` once the player may be opened; white noise
    // is off in the sample room, so at once.
    function ensureWhiteNoise(openPlayer) {
        fakeCallLog.record("MusicLogicHandler", "ensureWhiteNoise", [openPlayer])
        if (typeof openPlayer === "function")
            openPlayer()
    }
}
