import QtQml 2.12

// The message centre's tab choice and its clear-all-unread action.
QtObject {
    // The selected tab: 0 ZV, 1 Quorvel voice, 2 OLM live.
    property int chooseIndex: 0

    signal sigIndexChange(int index)

    function onIMPageIdSelected(index) {
        fakeCallLog.record("IMMainModel", "onIMPageIdSelected", [index])
        chooseIndex = index
    }

    // Marks every session of the three back-ends read.
    function onClearUnreadClicked() {
        fakeCallLog.record("IMMainModel", "onClearUnreadClicked", [])
        ZVSessionManager.clearUnread()
        QuorvelSessionManager.clearUnread()
        OLMSessionManager.clearUnread()
    }
}
