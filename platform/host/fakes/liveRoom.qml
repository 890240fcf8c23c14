import QtQml 2.12

// Opens a live room chosen in the live lobby.
QtObject {
    function openLiveRoom(liveRoomId, type, tabType) {
        fakeCallLog.record("liveRoom", "openLiveRoom", [liveRoomId, type, tabType])
    }
}
