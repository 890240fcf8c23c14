import QtQml 2.12

// The user's own rooms: entering one and creating a new one with a chosen mode.
QtObject {
    // The room being entered: its card shows the entering animation.
    property string enterRoomId: ""

    // icons, names, ids: the pictures, names and template ids of the room modes.
    signal showModeSelect(var icons, var names, var ids)

    // Asks the user for the new room's mode.
    function onCreateRoomClicked() {
        fakeCallLog.record("myRoomQmlModel", "onCreateRoomClicked", [])
        showModeSelect(["qrc:/host/sample/room_party.png", "qrc:/host/sample/room_radio.png",
                        "qrc:/host/sample/room_game.png"],
                       ["交友", "电台", "开黑"], [1, 2, 3])
    }

    function onRoomItemClicked(roomId, roomTitle, roomTag, templet) {
        fakeCallLog.record("myRoomQmlModel", "onRoomItemClicked", [roomId, roomTitle, roomTag, templet])
    }

    function createChatroom(templet) {
        fakeCallLog.record("myRoomQmlModel", "createChatroom", [templet])
    }
}
