import QtQml 2.12

// What the room logic does when the microphone queues call it. The queues
// follow the room's speak mode ("上麦模式" of the room settings): in normal
// mode (1) a queued user waits for the owner's "同意", in free mode (2) the
// owner puts users on top. Each room keeps its mode for the run: a dispatch
// room starts free, any other normal, and the owner's choice stays with it.
QtObject {
    id: table

    // roomId -> the speak mode the owner chose there.
    property var _speakTypes: ({})
    property bool _entering: false

    property Connections _speakType: Connections {
        target: speakTypeModel
        function onSpeakTypeChanged() {
            WaitListQmlModel.personalSpeakType = speakTypeModel.speakType
            if (!table._entering)
                table._speakTypes[RoomTitileBarQmlModel.roomId] = speakTypeModel.speakType
        }
    }

    // A room entered: its own mode.
    property Connections _room: Connections {
        target: mainView
        function onRoomUpdate() {
            var kept = table._speakTypes[RoomTitileBarQmlModel.roomId]
            table._entering = true
            speakTypeModel.speakType = kept !== undefined ? kept : (HvlChatroomQmlModel.isDispatch ? 2 : 1)
            table._entering = false
            WaitListQmlModel.personalSpeakType = speakTypeModel.speakType
        }
    }

    Component.onCompleted: WaitListQmlModel.personalSpeakType = speakTypeModel.speakType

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
