import QtQml 2.12

// The quick-match logic of a snap room: the invite dialog's friends and
// search, the block reasons; for the buyer, a while after the
// buyer entered, the host's connection is lost (the host-lost dialog); the
// buyer re-matches (the re-matching bar runs until a new host arrives) or
// leaves the room (the host's room logic leaves on onUserLeaveRoom).
QtObject {
    id: match

    // Milliseconds until the host is lost, and until a new host is found.
    property int _hostLostAfter: 15000
    property int _newHostAfter: 6000
    // Each entry into a snap room is numbered; a later one cancels the timers.
    property int _visit: 0

    property Connections _entered: Connections {
        target: mainView
        function onRoomUpdate() {
            var visit = ++match._visit
            if (!vuradirLogicHandler.isSnaproom || vuradirLogicHandler.ffIdentidy !== 0)
                return
            hostAnswers.after(match._hostLostAfter, function() {
                if (visit === match._visit && vuradirLogicHandler.isSnaproom && mainView.chatRoomVisible)
                    ffplayModel.qmlSigHostLeave()
            })
        }
    }

    // The user's friends, or those whose name or number holds the text.
    function _fillInvites(text) {
        InviteModel.clear()
        for (var i = 0; i < ffplayModel.friends.length; ++i) {
            var friend = ffplayModel.friends[i]
            if (text === "" || friend.nickName.indexOf(text) !== -1 || friend.hvlNo.indexOf(text) !== -1)
                InviteModel.append(friend)
        }
    }

    function onRequestFollows() {
        _fillInvites("")
    }

    function onRequestGod(text) {
        _fillInvites(String(text))
    }

    function onRequestBlackComplaint() {
        bossBlackModel.clear()
        for (var i = 0; i < ffplayModel.blackReasons.length; ++i)
            bossBlackModel.append(ffplayModel.blackReasons[i])
    }

    function onTryMatchExpeditedByQmldialog() {
        var visit = match._visit
        ffplayModel.qmlSigRoomStatusChanged(4)
        hostAnswers.after(_newHostAfter, function() {
            if (visit !== match._visit || !vuradirLogicHandler.isSnaproom)
                return
            var host = templateModel.seatModels[0]
            if (host) {
                host.seatState = 1
                host.seatNick = "晚风"
                host.avaImage = "qrc:/host/sample/avatar.png"
            }
            // A host is in the room again: the bar stops.
            ffplayModel.qmlSigRoomStatusChanged(1)
        })
    }

    function onUserLeaveRoom() {
        ++_visit
    }
}
