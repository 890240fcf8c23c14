import QtQml 2.12

// What the ranking logic does for the lobby's ranking card: a user of the
// top three opens that user's home page (the own page for the signed-in
// user); the whole ranking ("全部") is a page of the service's web site. The
// signed-in user's row shows them as their profile now stands, a new name
// or avatar included.
QtObject {
    id: table

    function onLookOverRankUser(uid) {
        var id = String(uid)
        if (id === mainView.userId) {
            homePageModel.showOwnPage()
        } else {
            var row = {}
            for (var i = 0; i < rankTopThreeModel.count; ++i) {
                if (rankTopThreeModel.get(i).uid === id)
                    row = rankTopThreeModel.get(i)
            }
            homePageModel.showUserPage(id, row.nickname || "", row.userAvatar || "")
        }
        homePageModel.signalClear()
        mainView.currentIndex = 1
        mainView.unselectedTab()
    }

    function onLookOverAll() {
        hostAnswers.unavailable()
    }

    function _followProfile() {
        for (var i = 0; i < rankTopThreeModel.count; ++i) {
            if (rankTopThreeModel.get(i).uid === mainView.userId) {
                rankTopThreeModel.setProperty(i, "nickname", mainView.userName)
                rankTopThreeModel.setProperty(i, "userAvatar", mainView.avatarUrl)
            }
        }
    }

    property Connections _profile: Connections {
        target: mainView
        function onUserNameChanged() {
            table._followProfile()
        }
        function onAvatarUrlChanged() {
            table._followProfile()
        }
    }

    Component.onCompleted: _followProfile()
}
