import QtQml 2.12

// What the message centre's model layer does for the session lists of the
// three tabs (`<session manager>.listModel`): a session dragged out opens in
// a window of its own (sessionDragOut, the host's).
QtObject {
    property string calls: "(ZV|Quorvel|OLM)SessionManager\\.listModel"
    property QtObject fake: QuorvelSessionManager.listModel

    function onDrag(sessionId) {
        sessionDragOut.open(hostAnswers.caller, sessionId)
    }
}
