import QtQml 2.12

// The title bar menu's entries (`mainTitleBar.mainMenu`): the order-record,
// guild and invitation windows, and the browsing history page, which no
// navigation entry stands for.
QtObject {
    property string calls: "mainTitleBar\\.mainMenu"
    property QtObject fake: mainTitleBar.mainMenu

    function clickedMenu(type) {
        switch (type) {
        case 1: mainWindow.sigShowOrderRecord(); break
        case 2: mainWindow.sigShowBossOrderRecord(); break
        case 3: mainWindow.sigShowMyGuid(); break
        case 4: mainWindow.sigShowInviteGuid(); break
        case 5:
            mainView.chatRoomVisible = false
            recentRoom.requestRecentRoom(false)
            mainView.currentIndex = 3
            mainView.unselectedTab()
            break
        }
    }
}
