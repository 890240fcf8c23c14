import QtQml 2.12

// The sing order as the room logic keeps it: the owner's operations change
// the queue (singOrderListModel) and the current and next singer; a play list
// opens the singer's song ordering; the public notice goes to the feed.
QtObject {
    // Names by uid of the users the sample seats hold, for rows added from a seat.
    readonly property var _seatNames: ({ "20001": "晚风", "20002": "星河", "20004": "海盐", "20006": "北岛" })

    function _row(index) {
        return index >= 0 && index < singOrderListModel.count ? singOrderListModel.get(index) : null
    }

    // The queue's count and its next singer follow its rows.
    function _follow() {
        singOrderModel.waitListCount = singOrderListModel.count
        var next = _row(0)
        singOrderModel.nextSingUid = next ? next.uid : ""
        singOrderModel.nextSingName = next ? next.name : ""
        singOrderModel.nextSingAvatar = next ? next.avartar : ""
    }

    // The row at index comes on stage: it sings now.
    function _stage(index) {
        var row = _row(index)
        if (!row)
            return
        singOrderModel.curSingUid = row.uid
        singOrderModel.curSingName = row.name
        singOrderModel.curSingAvatar = row.avartar
        singOrderModel.curSingTagUrl = row.tagUrl
        singOrderModel.seatIcon = row.seatIcon
        singOrderModel.isSing = row.isSing
        singOrderModel.curSingDesc = row.isSing ? row.playDesc : qsTr("暂无歌单")
        singOrderModel.songName = row.songName
        singOrderModel.bossId = row.bossUid
        singOrderModel.bossAvatar = row.bossAvatar
        singOrderListModel.remove(index)
        _follow()
    }

    function onRemoveCurSing() {
        singOrderModel.curSingUid = ""
        singOrderModel.curSingName = ""
    }

    function onClearMicList() {
        singOrderListModel.clear()
        _follow()
    }

    function onSingOpeStage(uid, bossUid, songId, index) {
        _stage(index)
    }

    function onSingOpeDelete(uid, bossUid, songId, index) {
        if (_row(index)) {
            singOrderListModel.remove(index)
            _follow()
        }
    }

    // text: the place (from 1) the row moves to.
    function onSingOpeInsert(uid, bossId, songId, index, text) {
        var to = parseInt(text, 10)
        if (!_row(index) || isNaN(to))
            return
        to = Math.max(0, Math.min(singOrderListModel.count - 1, to - 1))
        if (to !== index)
            singOrderListModel.move(index, to, 1)
        _follow()
    }

    function onAddToSingList(uid, seatType) {
        for (var i = 0; i < singOrderSeatModel.count; ++i) {
            var seat = singOrderSeatModel.get(i)
            if (seat.uid === uid && seat.avalid) {
                singOrderListModel.append({ uid: uid, name: _seatNames[uid] || uid, avartar: seat.avartar,
                                            seatIcon: seatType + "号麦", tagUrl: "", isSing: true,
                                            playDesc: qsTr("暂无歌单"), songName: "", songId: "", bossUid: "",
                                            bossAvatar: "" })
                _follow()
                return
            }
        }
    }

    // The public notice starts as the queue stands now (the owner's moves
    // and removals included): the singer, then the queue in its order, cut
    // to the notice's 60 characters.
    function onScreenMsgEntry() {
        var names = []
        if (singOrderModel.curSingUid !== "")
            names.push(singOrderModel.curSingName)
        for (var i = 0; i < singOrderListModel.count; ++i)
            names.push(singOrderListModel.get(i).name)
        var notice = names.length > 0 ? qsTr("今晚的麦序：") + names.join("、") : ""
        singOrderModel.noticeMsg = notice.length > 60 ? notice.substring(0, 60) : notice
    }

    // The public notice of the queue goes to the room's feed.
    function onScreenMsgSend(text) {
        singOrderModel.noticeMsg = text
        normalMsgModel.appendPureText(text, "#FFE8E8E9")
    }

    // A singer's play list: the song ordering of that singer.
    function onSingOpeView(uid, index) {
        var name = uid === singOrderModel.curSingUid ? singOrderModel.curSingName : ""
        var row = null
        for (var i = 0; i < singOrderListModel.count; ++i) {
            if (singOrderListModel.get(i).uid === uid)
                row = singOrderListModel.get(i)
        }
        if (row)
            name = row.name
        orderSongModel.singerId = uid
        if (name !== "")
            orderSongModel.singName = name
        if (row && row.seatIcon !== "")
            orderSongModel.seatDesc = row.seatIcon
        if (orderSongModel.visible)
            orderSongModel.sigOpenView()
        else
            orderSongModel.visible = true
    }

    // A new order's bubble: the queue window.
    function onOrderBubbleClick() {
        singOrderModel.newOrder = false
        singOrderModel.signalViewShow(true)
    }

    // Rewarding the singer and the user card are the gift panel's and the
    // profile's, which the room logic opens outside these views.
    function onRewardcurSinger() {
        hostAnswers.unavailable()
    }

    function onOpenUserCard(uid, index) {
        hostAnswers.unavailable()
    }
}
