import QtQml 2.12

// What the room logic does when a row of a chat feed is clicked (a row's
// actions are recorded under its list's name).
QtObject {
    property string calls: "normalMsgModel|historyMsgModel|rewardMsgModel|playAreaMsgListModel"

    // The user's card lies outside the client.
    function onAvaClicked(uid) {
        hostAnswers.unavailable()
    }

    // A nickname pendant opens its detail: the decoration of that id (the
    // rows show the pendant their sender wears).
    function onNicknameTaillightClick(uid, nickLightId, nickName) {
        var row = _decoration(function(d) { return d.pendantId === String(nickLightId) })
        if (!row)
            return
        hostAnswers.table("pendantDetail")._show(row, false, nickName)
    }

    // A right click on a chat bubble opens the bubble's detail: the bubble
    // worn (only the user's own messages carry one).
    function onBubbleImgClick() {
        var row = _decoration(function(d) {
            return d.pendantTypeDesc === "聊天气泡" && d.userOwnerStatus === 1 && d.userUseStatus !== 0
        })
        if (!row)
            return
        hostAnswers.table("pendantDetail")._show(row, true, mainView.userName)
    }

    // The row of the user's decorations for which test holds, or null.
    function _decoration(test) {
        for (var i = 0; i < userDecorateModel.count; ++i) {
            if (test(userDecorateModel.get(i)))
                return userDecorateModel.get(i)
        }
        return null
    }
}
