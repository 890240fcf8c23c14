import QtQml 2.12

// A row chosen in the title bar's live drop-down
// (`mainTitleBar.searchPopup`): a user opens that user's home page; a chat
// room is entered by the room logic (RoomChatLogic); a live room has no
// stream here.
QtObject {
    property string calls: "mainTitleBar\\.searchPopup"
    property QtObject fake: mainTitleBar.searchPopup

    // type: 1 a live room, 2 a user, else a chat room.
    function onItemClicked(type, id) {
        if (type === 2) {
            homePageModel.showUserPage(String(id))
            homePageModel.signalClear()
            mainView.currentIndex = 1
            mainView.unselectedTab()
        } else if (type === 1) {
            hostAnswers.unavailable()
        }
    }
}
