import QtQml 2.12

// What the main window logic does when the title bar calls it. The window
// commands (minimise, close) are the host window's (HostWindow); the search
// fake (searchViewModel) fills and shows the results of `realTimeSearch`
// itself (SearchViewModelFake) and those of `search`.
QtObject {
    function _openUnlisted(index) {
        mainView.chatRoomVisible = false
        mainView.currentIndex = index
        mainView.unselectedTab()
    }

    function search(text) {
        _openUnlisted(5)
    }

    function setting() {
        _openUnlisted(7)
    }

    // The home page logic pops the page pushed over the profile.
    function goBack() {
        homePageModel.signalGoBack()
    }
}
