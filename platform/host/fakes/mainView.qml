import QtQml 2.12

// The main view's state and navigation actions.
QtObject {
    property bool chatRoomVisible: false

    signal roomUpdate()
    signal chatRoomDestoryed()
}
