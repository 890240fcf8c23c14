import QtQml 2.12

// The user's own rooms: entering one and creating a new one with a chosen
// mode. The actions only record; the outside logic's answers are in
// answers/myRoomQmlModelAnswers.qml.
QtObject {
    // The room being entered: its card shows the entering animation.
    property string enterRoomId: ""

    // icons, names, ids: the pictures, names and template ids of the room modes.
    signal showModeSelect(var icons, var names, var ids)

    function onCreateRoomClicked() {
        fakeCallLog.record("myRoomQmlModel", "onCreateRoomClicked", [])
    }

    function onRoomItemClicked(roomId, roomTitle, roomTag, templet) {
        fakeCallLog.record("myRoomQmlModel", "onRoomItemClicked", [roomId, roomTitle, roomTag, templet])
    }

    function createChatroom(templet) {
        fakeCallLog.record("myRoomQmlModel", "createChatroom", [templet])
    }
}
