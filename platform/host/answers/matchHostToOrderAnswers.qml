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
    function bossEnterRoom() {
        hostAnswers.enterRoom({ roomId: _kind === 2 ? "20210007" : "20210006" })
    }

    function pauseMatch() {
        ++_attempt
        matchHostToOrder.sigCancelmatchSuccess()
    }
}
