import QtQml 2.12
import "Chats.js" as Chats

// What the home page logic does when the profile page calls it.
QtObject {
    id: table

    // The own page says where the user is now: in the room they are in
    // ("ta在房间" with its name) or in none, also after leaving or changing
    // rooms while the page shows.
    function _followRoom() {
        if (!homePageModel.isMine)
            return
        homePageModel.isInRoom = mainView.inRoomVisible
        homePageModel.roomName = mainView.inRoomVisible ? mainView.roomName : ""
    }

    property Connections _page: Connections {
        target: homePageModel
        function onProfileChanged() {
            table._followRoom()
        }
    }

    property Connections _room: Connections {
        target: mainView
        function onInRoomVisibleChanged() {
            table._followRoom()
        }
        function onRoomNameChanged() {
            table._followRoom()
        }
    }

    Component.onCompleted: _followRoom()

    // The service follows or unfollows the page's owner.
    function followButtonClick() {
        homePageModel.isFollowed = !homePageModel.isFollowed
    }

    // A chat with the page's owner: the message centre opens on their
    // session, made when there is none yet.
    function chat() {
        Chats.open(homePageModel.shownUid(), homePageModel.nickName, homePageModel.avartar)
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
