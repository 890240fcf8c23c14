import QtQml 2.12

// The radio room's guard-group entry.
QtObject {
    property bool hasHost: true
    property string guardDesc: "128"

    function openGuardRank() {
        fakeCallLog.record("guardRankEntry", "openGuardRank", [])
    }
}
