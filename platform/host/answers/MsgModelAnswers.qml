import QtQml 2.12

// What the message centre's model layer does for a message's openers.
QtObject {
    // A picture message opens in the picture viewer.
    function openImage(path) {
        if (path)
            QmlSignalManager.showBigImage(path)
    }

    function openPersonCard() {
        hostAnswers.unavailable()
    }

    function openRoomCard() {
        hostAnswers.unavailable()
    }

    // A dispatched order that can still be taken: the host takes it and the
    // room logic enters its dispatch room (RoomChatLogic, through
    // hostAnswers.enterRoom), as from the dispatch hall. Every other link
    // is a web page.
    function openLinkUrl(message) {
        if (!message || !message.roomId || !message.isStart) {
            hostAnswers.unavailable()
            return
        }
        var title = message.catName + " · " + message.roomTitle
        for (var i = 0; i < ffDispatchhallModel.count; ++i) {
            if (ffDispatchhallModel.get(i).roomId === message.roomId)
                title = ffDispatchhallModel.get(i).title
        }
        hostAnswers.enterRoom({ roomId: message.roomId, roomTitle: title, roomTag: qsTr("派单"),
                                roomCover: "qrc:/host/sample/room_game.png", onlineCount: 1, dispatch: true,
                                host: true })
    }
}
