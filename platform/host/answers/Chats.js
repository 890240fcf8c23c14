// A chat the outside logic starts with someone (an order's talent or buyer,
// the user's guild): the main view gives way to the message centre, on the
// tab of the voice service's sessions (the im library's, where a text really
// goes out), with that person's session open, listed when it is new.

// The message centre's tab of the im library's sessions.
var sessionTab = 1

function open(peerId, nickName, avatar) {
    mainView.chatRoomVisible = false
    mainView.currentIndex = 4
    mainView.unselectedTab()
    IMMainModel.chooseIndex = sessionTab
    IMMainModel.sigIndexChange(sessionTab)
    QuorvelSessionManager.listModel.showSession(String(peerId), nickName || String(peerId), avatar || "")
}
