import QtQml 2.12

// The search's user results (`searchViewModel.modelUser`): an avatar opens
// that user's home page.
QtObject {
    property string calls: "searchViewModel\\.modelUser"
    property QtObject fake: searchViewModel.modelUser

    function enterUserProfile(uid) {
        homePageModel.showUserPage(String(uid))
        homePageModel.signalClear()
        mainView.currentIndex = 1
        mainView.unselectedTab()
    }
}
