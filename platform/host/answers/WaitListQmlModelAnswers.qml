import QtQml 2.12

// What the room logic does when the microphone queues call it. The queues
// follow the room's speak mode ("上麦模式" of the room settings): in normal
// mode (1) a queued user waits for the owner's "同意", in free mode (2) the
// owner puts users on top. Each room keeps its mode for the run: a dispatch
// room starts free, any other normal, and the owner's choice stays with it.
// Each room keeps its queues too: a room entered for the first time has the
// sample users waiting, one entered again the queues as they were left.
QtObject {
    id: table

    // roomId -> the speak mode the owner chose there.
    property var _speakTypes: ({})
    property bool _entering: false
    // roomId -> each queue's rows as the room was left; the queues a room
    // starts with; the room the queues shown belong to.
    property var _queues: ({})
    property var _sampleQueues: []
    property string _roomId: ""

    property Connections _speakType: Connections {
        target: speakTypeModel
        function onSpeakTypeChanged() {
            WaitListQmlModel.personalSpeakType = speakTypeModel.speakType
            if (!table._entering)
                table._speakTypes[RoomTitileBarQmlModel.roomId] = speakTypeModel.speakType
        }
    }

    // A room entered: its own queues and mode.
    property Connections _room: Connections {
        target: mainView
        function onRoomUpdate() {
            table._roomQueues(RoomTitileBarQmlModel.roomId)
            var kept = table._speakTypes[RoomTitileBarQmlModel.roomId]
            table._entering = true
            speakTypeModel.speakType = kept !== undefined ? kept : (HvlChatroomQmlModel.isDispatch ? 2 : 1)
            table._entering = false
            WaitListQmlModel.personalSpeakType = speakTypeModel.speakType
        }
    }

    Component.onCompleted: {
        WaitListQmlModel.personalSpeakType = speakTypeModel.speakType
        _sampleQueues = _shownQueues()
        _roomId = RoomTitileBarQmlModel.roomId
    }

    // Every queue's rows as they are shown now.
    function _shownQueues() {
        var queues = WaitListQmlModel.waitListModels
        var kept = []
        for (var i = 0; i < queues.length; ++i) {
            var rows = []
            for (var row = 0; row < queues[i].count; ++row)
                rows.push(queues[i].get(row))
            kept.push(rows)
        }
        return kept
    }

    // The queues shown leave with the room they belong to; roomId's come.
    function _roomQueues(roomId) {
        if (roomId === _roomId)
            return
        _queues[_roomId] = _shownQueues()
        var kept = _queues[roomId] !== undefined ? _queues[roomId] : _sampleQueues
        var queues = WaitListQmlModel.waitListModels
        for (var i = 0; i < queues.length; ++i) {
            queues[i].clearRows()
            var rows = kept[i] || []
            for (var row = 0; row < rows.length; ++row)
                queues[i].insert(row, rows[row])
        }
        _roomId = roomId
    }

    function _queue(listType) {
        var queues = WaitListQmlModel.waitListModels
        for (var i = 0; i < queues.length; ++i) {
            if (queues[i].seatType === Number(listType))
                return queues[i]
        }
        return null
    }

    // "清空": the queue of that seat type empties.
    function onClear(listType) {
        var queue = _queue(listType)
        if (queue)
            queue.clearRows()
    }

    // Agreeing (0) takes the user up from the queue, refusing (1) sends them
    // away; either way they leave it. 2 puts them at its top.
    function onBtnClicked(action, listType, uid) {
        var queue = _queue(listType)
        if (!queue)
            return
        if (Number(action) === 2)
            queue.moveToTop(uid)
        else
            queue.removeUser(uid)
    }

    // The host's mic control switches over.
    function setMicControlState() {
        WaitListQmlModel.controlMicChecked = !WaitListQmlModel.controlMicChecked
    }

    // The user's card lies outside the client.
    function onAvaClicked(uid) {
        hostAnswers.unavailable()
    }
}
