import QtQml 2.12

// What the party logic does when the voice party page calls it: the banner,
// the quick join and the room cards end in a party room, entered by the room
// logic (RoomChatLogic, through hostAnswers.enterRoom); the sign-up signs
// the user up for the party's teams.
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

    // The user signed up for tonight's teams ("组队报名").
    property bool _signedUp: false

    // The room the user is in now ("" when none).
    function _currentRoom() {
        return mainView.inRoomVisible ? RoomTitileBarQmlModel.roomId : ""
    }

    // The banner leads into the party: the first room. "组队报名" signs the
    // user up for the party's teams, once: the count of those signed up
    // grows by one and a second click says so.
    function openEntry(fromBanner) {
        if (fromBanner) {
            var row = _firstRoom()
            if (row >= 0)
                _enterRow(row, "")
            return
        }
        if (_signedUp) {
            hostAnswers.toast(qsTr("你已报名，派对开始后将为你组队"))
            return
        }
        _signedUp = true
        var counted = /(\d+)/.exec(voiceParty.person)
        if (counted)
            voiceParty.person = voiceParty.person.replace(counted[1], String(Number(counted[1]) + 1))
        hostAnswers.toast(qsTr("报名成功，派对开始后将为你组队"))
    }

    // A random party room other than the one the user is in, so the join
    // always shows a room; the match is named in a toast.
    function quickJoin() {
        var rooms = []
        var current = _currentRoom()
        for (var i = 0; i < partyRooms.count; ++i) {
            var id = partyRooms.get(i).roomId
            if (id !== "" && id !== current)
                rooms.push(i)
        }
        if (rooms.length === 0) {
            hostAnswers.toast(qsTr("暂无可加入的派对房间"))
            return
        }
        var row = rooms[Math.floor(Math.random() * rooms.length)]
        hostAnswers.toast(qsTr("已为你匹配到派对房间：%1").arg(partyRooms.get(row).roomTitle))
        _enterRow(row, "")
    }

    function joinParty(roomId, tagName) {
        var row = partyRooms.indexOf("roomId", roomId)
        if (row >= 0)
            _enterRow(row, tagName)
        else
            hostAnswers.enterRoom({ roomId: roomId, roomTitle: roomId, roomTag: tagName })
    }
}
