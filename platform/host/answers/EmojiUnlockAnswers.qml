import QtQml 2.12

// A locked emoji: its unlock tip; "去解锁" leads to what unlocks it (the
// gift panel: any gift sent in the room).
QtObject {
    property string calls: "emojiModel"
    property QtObject fake: emojiModel

    function gotoGetEmoji(id) {
        emojiModel.popupShow()
    }

    function readyToGetEmoji() {
        var input = hostAnswers.table("RoomInputAreaQmlModel")
        if (input && typeof input.onGiftClicked === "function")
            input.onGiftClicked()
        else
            hostAnswers.unavailable()
    }
}
