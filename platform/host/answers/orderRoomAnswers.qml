import QtQml 2.12

// What the dispatch centre's logic does when its page and the premium hall
// call it.
QtObject {
    // The host takes a hall order: the room logic enters its dispatch room
    // (RoomChatLogic, through hostAnswers.enterRoom) and the hall closes. An
    // expired order cannot be taken.
    function hostEnterRoomFromHall(roomId, roomStatus) {
        if (roomStatus === 0)
            return
        var title = ""
        for (var i = 0; i < ffDispatchhallModel.count; ++i) {
            if (ffDispatchhallModel.get(i).roomId === roomId)
                title = ffDispatchhallModel.get(i).title
        }
        // The host takes the order: the room's dispatch button is theirs.
        hostAnswers.enterRoom({ roomId: roomId, roomTitle: title, roomTag: qsTr("派单"),
                                roomCover: "qrc:/host/sample/room_game.png", onlineCount: 1, dispatch: true,
                                host: true })
        orderRoom.sigHostEnterRoomSuccess()
    }
}
