import QtQml 2.12

// What the room logic does when the aircraft banner is clicked.
QtObject {
    // The gift's room is entered (the room logic leaves this one first).
    function enterRoom(roomId) {
        if (typeof roomChatLogic !== "undefined" && roomChatLogic)
            roomChatLogic.enterRoom(String(roomId))
        else
            hostAnswers.unavailable()
    }

    // The noble's page is a web page of the outside logic.
    function onNobleBannerClicked() {
        hostAnswers.unavailable()
    }
}
