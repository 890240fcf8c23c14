import QtQml 2.12

// The follow and fan list: a double click on an avatar opens that user's
// home page at its profile.
QtObject {
    function openHomePage(uid) {
        for (var i = 0; i < followFansListModel.count; ++i) {
            var user = followFansListModel.get(i)
            if (user.uid === String(uid)) {
                homePageModel.showUserPage(user.uid, user.name, user.avartar)
                break
            }
        }
        homePageModel.signalClear()
    }
}
