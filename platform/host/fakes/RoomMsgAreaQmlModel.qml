import QtQml 2.12

// The message area's room state.
QtObject {
    // The whole room is muted.
    property bool allUserSilent: false
    // The user manages the room (and may speak while it is muted).
    property bool hasPermission: false
}
