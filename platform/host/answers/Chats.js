// A chat the outside logic starts with someone (an order's talent or buyer,
// the user's guild, the user whose home page shows): the main view gives way
// to the message centre, on the tab of the voice service's sessions (the im
// library's, where a text really goes out), with that person's session open,
// listed when it is new.

// The message centre's tab of the im library's sessions.
var sessionTab = 1

// The item named name under item (the visual tree, loaded pages included).
function _find(item, name) {
    if (!item)
        return null
    var children = item.children || []
    for (var i = 0; i < children.length; ++i) {
        if (children[i].objectName === name)
            return children[i]
        var found = _find(children[i], name)
        if (found)
            return found
    }
    return null
}

// The navigation entry of the message centre stands for the page now shown.
// The views check an entry only when it is clicked, so the outside logic,
// which owns the main window, checks it itself: the window's document holds
// the title bar (`mainWindow.titleBar`) beside the main view and its
// navigation bar. Without a main window no entry stays checked.
function _checkMessageEntry() {
    var bar = mainWindow.titleBar
    var entry = bar ? _find(bar.parent, "navMsgCenter") : null
    if (entry)
        entry.checked = true
    else
        mainView.unselectedTab()
}

function open(peerId, nickName, avatar) {
    mainView.chatRoomVisible = false
    mainView.currentIndex = 4
    _checkMessageEntry()
    IMMainModel.chooseIndex = sessionTab
    IMMainModel.sigIndexChange(sessionTab)
    QuorvelSessionManager.listModel.showSession(String(peerId), nickName || String(peerId), avatar || "")
}
