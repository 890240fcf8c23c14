import QtQml 2.12

// What the home page logic does when the profile page calls it.
QtObject {
    // The service follows or unfollows the page's owner.
    function followButtonClick() {
        homePageModel.isFollowed = !homePageModel.isFollowed
    }

    // A chat opens the message centre.
    function chat() {
        mainView.currentIndex = 4
        mainView.unselectedTab()
    }

    // The avatar opens large in the picture viewer.
    function avartarClick() {
        if (homePageModel.avartar !== "")
            QmlSignalManager.showBigImage(homePageModel.avartar)
    }

    function copyShowNumber() {
        hostAnswers.copyText(homePageModel.showNumber)
        hostAnswers.toast(qsTr("复制成功"))
    }

    // Their pages lie outside the client (web pages).
    function onVipClicked() {
        hostAnswers.unavailable()
    }

    function onCertification() {
        hostAnswers.unavailable()
    }

    function onDecorationClick() {
        hostAnswers.unavailable()
    }

    // The room the page's owner is in: the user's own comes back.
    function enterCurrentRoom() {
        if (homePageModel.isMine && mainView.inRoomVisible) {
            mainView.chatRoomVisible = true
            mainView.showMaxSize()
        }
    }

    // The user's own rooms.
    function enterPersonalRoom() {
        mainView.currentIndex = 2
        mainView.unselectedTab()
    }
}
