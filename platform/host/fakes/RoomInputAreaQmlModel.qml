import QtQml 2.12

// The input row.
QtObject {
    property bool showGameBox: false

    // The user's own message was sent.
    signal sigMsgSended()
}
