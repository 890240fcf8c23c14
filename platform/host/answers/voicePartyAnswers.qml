import QtQml 2.12

// What the party logic does when the voice party page calls it: each way in
// ends in a party room, entered by the room logic (RoomChatLogic, through
// hostAnswers.enterRoom).
QtObject {
    // The party room of that row of `partyRooms`.
    function _enterRow(row, tagName) {
        var room = partyRooms.get(row)
        hostAnswers.enterRoom({ roomId: room.roomId, roomTitle: room.roomTitle,
                                roomTag: tagName || room.tagName, onlineCount: room.onlineCount,
                                roomCover: "qrc:/host/sample/room_party.png" })
    }

    // The first party room of the list (row 0 may be the quick-join card).
    function _firstRoom() {
        for (var i = 0; i < partyRooms.count; ++i) {
            if (partyRooms.get(i).roomId !== "")
                return i
        }
        return -1
    }

    // The banner and "组队报名" both lead into the party: the first room.
    function openEntry(fromBanner) {
        var row = _firstRoom()
        if (row >= 0)
            _enterRow(row, "")
    }

    // A random party room.
    function quickJoin() {
        var rooms = []
        for (var i = 0; i < partyRooms.count; ++i) {
            if (partyRooms.get(i).roomId !== "")
                rooms.push(i)
        }
        if (rooms.length > 0)
            _enterRow(rooms[Math.floor(Math.random() * rooms.length)], "")
    }

    function joinParty(roomId, tagName) {
        var row = partyRooms.indexOf("roomId", roomId)
        if (row >= 0)
            _enterRow(row, tagName)
        else
            hostAnswers.enterRoom({ roomId: roomId, roomTitle: roomId, roomTag: tagName })
    }
}
