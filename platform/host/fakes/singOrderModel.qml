import QtQml 2.12

// The room's sing order: who sings now and next, the user's own place in the
// queue, and the owner's operations on the queue (singOrderListModel). The
// answers to them are the host's table singOrderModelAnswers.
QtObject {
    // The signed-in user's uid.
    property string loginUid: "10000"

    // The current singer; `curSingUid` is empty while nobody sings.
    property string curSingUid: "20001"
    property string curSingName: qsTr("晚风")
    property string curSingAvatar: "qrc:/host/sample/user_star.png"
    property string curSingTagUrl: "qrc:/host/sample/diamond_level.png"
    property string seatIcon: qsTr("1号麦")
    // Sings from a play list rather than an ordered song.
    property bool isSing: false
    property string curSingDesc: qsTr("夏日民谣")
    property string songName: qsTr("晴天")
    property string bossId: "30001"
    property string bossAvatar: "qrc:/host/sample/avatar.png"

    // The next singer.
    property string nextSingUid: "20002"
    property string nextSingName: qsTr("星河")
    property string nextSingAvatar: "qrc:/host/sample/user_moon.png"

    property int waitListCount: 5
    // True for the room's owner.
    property bool ownerType: true
    // The user's own order: -1 none, 0 singing now, n the n-th to come.
    property int tagIndex: -1
    property bool newOrder: true
    property string noticeMsg: qsTr("今晚的麦序：晚风、星河、夏至、海盐、北岛")

    signal signalViewShow(bool show)

    function onSingOpeView(uid, index) {
        fakeCallLog.record("singOrderModel", "onSingOpeView", [uid, index])
    }

    function onPosition(x, y, width, height) {
        fakeCallLog.record("singOrderModel", "onPosition", [x, y, width, height])
    }

    function onRemoveCurSing() {
        fakeCallLog.record("singOrderModel", "onRemoveCurSing", [])
    }

    function onOpenUserCard(uid, index) {
        fakeCallLog.record("singOrderModel", "onOpenUserCard", [uid, index])
    }

    function onClearMicList() {
        fakeCallLog.record("singOrderModel", "onClearMicList", [])
    }

    function onScreenMsgEntry() {
        fakeCallLog.record("singOrderModel", "onScreenMsgEntry", [])
    }

    function onScreenMsgSend(text) {
        fakeCallLog.record("singOrderModel", "onScreenMsgSend", [text])
    }

    function onRewardcurSinger() {
        fakeCallLog.record("singOrderModel", "onRewardcurSinger", [])
    }

    function onSingOpeStage(uid, bossUid, songId, index) {
        fakeCallLog.record("singOrderModel", "onSingOpeStage", [uid, bossUid, songId, index])
    }

    function onSingOpeDelete(uid, bossUid, songId, index) {
        fakeCallLog.record("singOrderModel", "onSingOpeDelete", [uid, bossUid, songId, index])
    }

    function onSingOpeInsert(uid, bossId, songId, index, text) {
        fakeCallLog.record("singOrderModel", "onSingOpeInsert", [uid, bossId, songId, index, text])
    }

    function onAddToSingList(uid, seatType) {
        fakeCallLog.record("singOrderModel", "onAddToSingList", [uid, seatType])
    }

    function onJumpMicClicked() {
        fakeCallLog.record("singOrderModel", "onJumpMicClicked", [])
    }

    function onOrderBubbleClick() {
        fakeCallLog.record("singOrderModel", "onOrderBubbleClick", [])
    }

    function onOpenSingEntry() {
        fakeCallLog.record("singOrderModel", "onOpenSingEntry", [])
    }
}
