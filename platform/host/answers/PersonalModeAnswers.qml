import QtQml 2.12

// The personal room's modes as the room logic switches them for the owner:
// party (7), playing together (8, the premade team with its summon) and
// intimate (9, a room for the owner and one friend, with sleep link); the
// intimate friend chooser's search.
QtObject {
    id: modes

    property string calls: "RoomToolBarQmlModel"
    property QtObject fake: RoomToolBarQmlModel

    property Component _seat: Qt.createComponent("qrc:/host/fakes/seat/SeatModel.qml")

    function _seats(specs) {
        var seats = []
        for (var i = 0; i < specs.length; ++i) {
            var taken = specs[i].nick !== undefined
            seats.push(_seat.createObject(templateModel, {
                seatState: taken ? 1 : 0, seatNick: taken ? specs[i].nick : "",
                avaImage: taken ? specs[i].avatar : "", seatNo: specs[i].no, seatEmptyDesc: specs[i].empty || ""
            }))
        }
        return seats
    }

    function _me() {
        return { nick: mainView.userName, avatar: mainView.avatarUrl, no: qsTr("房主") }
    }

    function _friendAvatar(uid) {
        var lists = [RoomToolBarQmlModel.innerListModel, RoomToolBarQmlModel.friendListModel]
        for (var l = 0; l < lists.length; ++l) {
            for (var i = 0; i < lists[l].count; ++i) {
                var row = lists[l].get(i)
                if (row.uid === uid)
                    return row.avartar
            }
        }
        return "qrc:/host/sample/avatar.png"
    }

    function switchRoomMode(mode, uid, nickName) {
        RoomToolBarQmlModel.curPersonalMode = mode
        RoomToolBarQmlModel.isIntimate = mode === 9
        RoomTitileBarQmlModel.isPremadeMode = mode === 8
        ChatRoomIntimatModel.inviteLinkSleepVisible = false
        ChatRoomIntimatModel.isSleepLink = false
        var free = { no: "", empty: qsTr("邀请好友") }
        if (mode === 9) {
            var friend = uid !== undefined ? { nick: nickName, avatar: _friendAvatar(uid), no: "" } : free
            RoomSeatAreaModel.tempType = 7
            templateModel.seatModels = _seats([_me(), friend])
            // The pair may link their sleep once both are on the seats.
            ChatRoomIntimatModel.inviteLinkSleepVisible = uid !== undefined
            ChatRoomIntimatModel.ava1 = mainView.avatarUrl
            ChatRoomIntimatModel.nickname1 = mainView.userName
            if (uid !== undefined) {
                ChatRoomIntimatModel.ava2 = friend.avatar
                ChatRoomIntimatModel.nickname2 = nickName
            }
            RoomToolBarQmlModel.userChooseIntimateMode()
        } else {
            RoomSeatAreaModel.tempType = 4
            templateModel.seatModels = _seats([_me(), free, free, free, free])
        }
    }

    // The mode's play is explained on a web page.
    function showIntroduce() {
        hostAnswers.unavailable()
    }

    function onRequestSearchList(text, refresh) {
        var found = RoomToolBarQmlModel.searchListModel
        found.clear()
        var lists = [RoomToolBarQmlModel.innerListModel, RoomToolBarQmlModel.friendListModel]
        for (var l = 0; l < lists.length; ++l) {
            for (var i = 0; i < lists[l].count; ++i) {
                var row = lists[l].get(i)
                if (String(text) !== "" && (row.name.indexOf(text) >= 0 || row.uid.indexOf(text) >= 0))
                    found.append(row)
            }
        }
    }
}
