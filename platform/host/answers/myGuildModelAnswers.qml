import QtQml 2.12

// What the guild logic does for the user's guild window: an exit request
// waits for the guild's answer; contacting the guild is a chat.
QtObject {
    function applyExit() {
        myGuildModel.guildStatu = 1
    }

    function contactGuild() {
        myGuildModel.sigCloseView()
        mainView.chatRoomVisible = false
        mainView.currentIndex = 4
        mainView.unselectedTab()
    }
}
