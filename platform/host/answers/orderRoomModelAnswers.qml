import QtQml 2.12

// A double click on a dispatch room of the dispatch centre
// (`orderRoom.model`): the room logic enters it as a dispatch room
// (RoomChatLogic, through hostAnswers.enterRoom), its card animating
// meanwhile.
QtObject {
    property string calls: "orderRoom\\.model"
    property QtObject fake: orderRoom.model

    function enterRoom(roomId) {
        var model = orderRoom.model
        for (var i = 0; i < model.count; ++i) {
            var row = model.get(i)
            if (row.roomId === roomId) {
                // A boss enters: dispatching is the room host's.
                hostAnswers.enterRoom({ roomId: roomId, roomTitle: row.roomTitle, roomCover: row.roomCover,
                                        roomTag: row.roomTag, onlineCount: row.onlineCount, dispatch: true,
                                        host: false })
                return
            }
        }
    }
}
