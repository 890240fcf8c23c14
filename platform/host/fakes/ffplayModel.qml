import QtQml 2.12

// Quick-match actions.
QtObject {
    // The snap room's status changed; 4: the service is matching a new host.
    signal qmlSigRoomStatusChanged(int frStatus)
    // The host was lost.
    signal qmlSigHostLeave()
    // The host may block the buyer.
    signal qmlSigBossComplaint()
}
