import QtQml 2.12

// What the room logic does when the microphone queues call it.
QtObject {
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
