import QtQml 2.12

// What the relation logic does for the relation cards of the profile page.
QtObject {
    // The relation windows centre on the main window.
    function getBkPostion() {
        cpListModel.posX = mainWindow.x
        cpListModel.posY = mainWindow.y
        cpListModel.width = mainWindow.width
        cpListModel.height = mainWindow.height
    }

    // The relation's pages and the shop are web pages.
    function openWebPage() {
        hostAnswers.unavailable()
    }

    function showStore() {
        hostAnswers.unavailable()
    }

    // The partner's home page, where the home page logic shows other users.
    function openHomepage(uid) {
        for (var i = 0; i < cpListModel.count; ++i) {
            var card = cpListModel.get(i)
            if (card.hasCP && card.uid === String(uid)) {
                homePageModel.showUserPage(card.uid, card.nickname, card.avatar)
                break
            }
        }
        homePageModel.signalClear()
        mainView.currentIndex = 1
        mainView.unselectedTab()
    }
}
