import QtQml 2.12

// The room's sing order.
QtObject {
    // The signed-in user's uid.
    property string loginUid: "10000"
}
