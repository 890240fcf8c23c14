import QtQml 2.12

// A live room among the search results (`searchViewModel.livePage`): its
// stream lies outside this client.
QtObject {
    property string calls: "searchViewModel\\.livePage"
    property QtObject fake: searchViewModel.livePage

    function enterRoom(liveRoomId, liveType) {
        hostAnswers.unavailable()
    }
}
