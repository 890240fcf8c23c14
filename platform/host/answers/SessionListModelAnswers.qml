import QtQml 2.12

// What the message centre's model layer does for the session lists of the
// three tabs (`<session manager>.listModel`): a session dragged out opens in
// a window of its own (sessionDragOut, the host's) where the row is dropped,
// on the row's release that ends the drag.
QtObject {
    property string calls: "(ZV|Quorvel|OLM)SessionManager\\.listModel"
    property QtObject fake: QuorvelSessionManager.listModel

    // The list and the session of the row being dragged, until it is dropped.
    property string _draggedFrom
    property string _dragged

    function onDrag(sessionId) {
        _draggedFrom = hostAnswers.caller
        _dragged = sessionId
    }

    function onListFreeze(freeze) {
        if (freeze || _dragged === "" || _draggedFrom !== hostAnswers.caller)
            return
        var sessionId = _dragged
        _dragged = ""
        sessionDragOut.open(_draggedFrom, sessionId, sessionDragOut.releasedAt())
    }
}
