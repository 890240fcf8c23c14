import QtQml 2.12

// What the matching logic does when the boss asks for a host: matching
// starts at once, and a host is found a few seconds later unless the boss
// cancels meanwhile. After the match the boss enters the host's dispatch
// room of the kind asked for (the sample game or voice dispatch room).
QtObject {
    id: table

    // How long finding a host takes.
    property int matchDelay: 3000
    // The host the matching finds.
    property string hostNick: qsTr("晚风")
    // 1 game dispatch, 2 voice dispatch: the kind last asked for.
    property int _kind: 1
    // Each start is numbered; a cancel or a newer start drops the older one.
    property int _attempt: 0

    function _start() {
        var attempt = ++_attempt
        matchHostToOrder.sigQryMatchSuccess()
        hostAnswers.after(matchDelay, function() {
            if (attempt === table._attempt)
                matchHostToOrder.sigSuccess(table.hostNick)
        })
    }

    // kind: 1 game dispatch, 2 voice dispatch.
    function tryMatch(kind) {
        _kind = kind
        _start()
    }

    function tryMatchExpedited() {
        _start()
    }

    // The fake's `BossEnterRoom`.
    // The boss does not host it: the room offers "我要点单", not the host's
    // dispatch button.
    function bossEnterRoom() {
        var voice = _kind === 2
        hostAnswers.enterRoom({ roomId: voice ? "20210007" : "20210006", kind: voice ? "voiceDispatch" : "dispatch",
                                roomTitle: voice ? qsTr("声优派单厅") : qsTr("峡谷派单大厅"),
                                roomTag: voice ? qsTr("声音") : qsTr("派单"),
                                roomCover: voice ? "qrc:/host/sample/room_radio.png" : "qrc:/host/sample/room_game.png",
                                onlineCount: voice ? 321 : 433, host: false })
    }

    function pauseMatch() {
        ++_attempt
        matchHostToOrder.sigCancelmatchSuccess()
    }
}
