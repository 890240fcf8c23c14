import QtQml 2.12

// The message area's room state and the managers' actions on it.
QtObject {
    // The whole room is muted.
    property bool allUserSilent: false
    // The user manages the room (and may speak while it is muted).
    property bool hasPermission: false

    function onClearScreen() {
        fakeCallLog.record("RoomMsgAreaQmlModel", "onClearScreen", [])
    }

    // Mutes everyone, or lifts the mute.
    function onSilentAllUser() {
        fakeCallLog.record("RoomMsgAreaQmlModel", "onSilentAllUser", [])
    }
}
