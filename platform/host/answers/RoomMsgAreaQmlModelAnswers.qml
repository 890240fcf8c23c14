import QtQml 2.12

// What the room logic does when a manager uses the chat feed's menu.
QtObject {
    // "清屏": the feeds of the room start empty.
    function onClearScreen() {
        normalMsgModel.clear()
        rewardMsgModel.clear()
        historyMsgModel.clear()
    }

    // "全员禁言" and "关闭禁言".
    function onSilentAllUser() {
        RoomMsgAreaQmlModel.allUserSilent = !RoomMsgAreaQmlModel.allUserSilent
    }
}
