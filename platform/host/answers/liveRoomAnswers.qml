import QtQml 2.12

// A live room chosen in the live lobby: its stream lies outside this client.
QtObject {
    function openLiveRoom(liveRoomId, type, tabType) {
        hostAnswers.unavailable()
    }
}
