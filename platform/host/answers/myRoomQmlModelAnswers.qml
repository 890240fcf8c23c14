import QtQml 2.12

// What the room logic does for the own-rooms page: it offers the room modes,
// creates a room of the chosen one at the head of the user's rooms, and
// enters a room of the list (RoomChatLogic, through hostAnswers.enterRoom).
QtObject {
    // The modes a new room can have: picture, name, template id.
    readonly property var _modes: [
        { icon: "qrc:/host/sample/room_party.png", name: qsTr("交友"), id: 1 },
        { icon: "qrc:/host/sample/room_radio.png", name: qsTr("电台"), id: 2 },
        { icon: "qrc:/host/sample/room_game.png", name: qsTr("开黑"), id: 3 }
    ]
    // The service numbers the rooms it creates.
    property int _nextRoomId: 700001

    function onCreateRoomClicked() {
        myRoomQmlModel.showModeSelect(_modes.map(function(mode) { return mode.icon }),
                                      _modes.map(function(mode) { return mode.name }),
                                      _modes.map(function(mode) { return mode.id }))
    }

    function createChatroom(templet) {
        var mode = _modes[0]
        for (var i = 0; i < _modes.length; ++i) {
            if (_modes[i].id === templet)
                mode = _modes[i]
        }
        var roomId = String(_nextRoomId++)
        myRoomListModel.insert(0, {
            roomId: roomId, roomTitle: mainView.userName + qsTr("的") + mode.name + qsTr("房"),
            hostInfo: qsTr("主持：") + mainView.userName, roomCover: mode.icon, roomTag: mode.name,
            coverMask: "", leftIsApng: false, coverMaskRight: "", rightIsApng: false,
            lockBaoHallIcon: "", onlineCount: 1, select: false, templet: mode.id
        })
    }

    function onRoomItemClicked(roomId, roomTitle, roomTag, templet) {
        var row = myRoomListModel.indexOf("roomId", roomId)
        var room = row >= 0 ? myRoomListModel.get(row) : { roomId: roomId, roomTitle: roomTitle, roomTag: roomTag }
        hostAnswers.enterRoom(room)
    }
}
