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
        if (typeof homePageModel.showUserPage !== "function") {
            hostAnswers.unavailable()
            return
        }
        homePageModel.showUserPage(String(uid))
        mainView.currentIndex = 1
        mainView.unselectedTab()
    }
}
