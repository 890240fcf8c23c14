import QtQml 2.12

// What the room logic does when a row of a chat feed is clicked (a row's
// actions are recorded under its list's name).
QtObject {
    property string calls: "normalMsgModel|historyMsgModel|rewardMsgModel|playAreaMsgListModel"

    // The user's card lies outside the client.
    function onAvaClicked(uid) {
        hostAnswers.unavailable()
    }

    // A nickname pendant opens its detail.
    function onNicknameTaillightClick(uid, nickLightId, nickName) {
        pendantDetail.isBubble = false
        pendantDetail.nickname = nickName
        pendantDetail.popup()
    }

    // A right click on a chat bubble opens the bubble's detail.
    function onBubbleImgClick() {
        pendantDetail.isBubble = true
        pendantDetail.popup()
    }
}
