import QtQml 2.12

// What the room logic does when the input row calls it. (Sending a text:
// RoomChatLogic carries it through the im library.)
QtObject {
    // The noble barrages the user has left (the badge's "剩余3条" of the
    // sample noble).
    property int _barragesLeft: 3

    function _showBarragesLeft() {
        nobleLogicHandler.barrageAmount = qsTr("剩余%1条").arg(_barragesLeft)
    }

    // In barrage mode a noble's message also flies across the seats, in the
    // first free lane, and uses up one of the barrages left; with none left
    // it is an ordinary message.
    function sendMsg(text) {
        if (nobleLogicHandler.mode !== 1 || String(text).trim() === "")
            return
        if (_barragesLeft <= 0) {
            hostAnswers.toast(qsTr("弹幕已用完"))
            return
        }
        _barragesLeft -= 1
        _showBarragesLeft()
        var lane = nobleLogicHandler.barrage1.playing ? nobleLogicHandler.barrage2 : nobleLogicHandler.barrage1
        lane.content = text
        lane.avatar = mainView.avatarUrl
        lane.icon = nobleLogicHandler.nobleIcon
        lane.super = nobleLogicHandler.superNoble
        lane.rank = String(nobleLogicHandler.superNobleRank)
        lane.playing = true
    }

    // The quick replies are a window of the outside logic.
    function onQuickRepClicked() {
        hostAnswers.unavailable()
    }

    // The red-packet window (loaded by the room page while the flag holds).
    function onRedPacketClicked() {
        sendRedPacket.visible = true
    }

    // The gift box, a window of the outside logic.
    function onGiftClicked() {
        hostAnswers.openWindow("GiftBoxWindow")
    }

    // The user has seen the pendant tip: it stays closed. The button opens
    // the user's own decorations ("装扮").
    function onPendantClicked() {
        RoomInputAreaQmlModel.pendantBubbleShow = false
        userDecorateModel.myself = true
        userDecorateModel.popup()
    }
}
