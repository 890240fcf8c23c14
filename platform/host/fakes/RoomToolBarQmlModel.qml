import QtQml 2.12

// Tool bar and personal-room modes.
QtObject {
    property bool isIntimate: false
    property bool isRoomMaster: false
    // The user may take a seat (the order button of the category panel is live).
    property bool upSeatVisible: true
    // The personal room's kind; 2 is the intimate room.
    property int personalType: 0

    // Mode 9, the intimate mode, may add the chosen friend's uid and nickname.
    function switchRoomMode(mode, uid, nickName) {
        var args = [mode]
        if (uid !== undefined)
            args.push(uid)
        if (nickName !== undefined)
            args.push(nickName)
        fakeCallLog.record("RoomToolBarQmlModel", "switchRoomMode", args)
    }

    // An up-seat button; x and y are global screen coordinates.
    function onUpSeatClicked(btnId, x, y) {
        fakeCallLog.record("RoomToolBarQmlModel", "onUpSeatClicked", [btnId, x, y])
    }
}
