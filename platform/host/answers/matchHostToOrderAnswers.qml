import QtQml 2.12

// What the matching logic does when the boss asks for a host: matching
// starts at once, and a host is found a few seconds later unless the boss
// cancels meanwhile. After the match the boss enters the host's room
// (`BossEnterRoom`, which a table cannot answer: its name is upper-case).
QtObject {
    id: table

    // How long finding a host takes.
    property int matchDelay: 3000
    // The host the matching finds.
    property string hostNick: qsTr("晚风")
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
        _start()
    }

    function tryMatchExpedited() {
        _start()
    }

    function pauseMatch() {
        ++_attempt
        matchHostToOrder.sigCancelmatchSuccess()
    }
}
