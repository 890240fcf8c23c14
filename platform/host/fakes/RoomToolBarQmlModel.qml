import QtQml 2.12

// Tool bar and personal-room modes.
QtObject {
    property bool isIntimate: false

    // Mode 9, the intimate mode, may add the chosen friend's uid and nickname.
    function switchRoomMode(mode, uid, nickName) {
        var args = [mode]
        if (uid !== undefined)
            args.push(uid)
        if (nickName !== undefined)
            args.push(nickName)
        fakeCallLog.record("RoomToolBarQmlModel", "switchRoomMode", args)
    }
}
