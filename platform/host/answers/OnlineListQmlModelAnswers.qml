import QtQml 2.12

// The room's online list as the room logic pages it: as many users as the
// play area's tab counts ("在线: " + onlineNum), the signed-in user first,
// then the users on the seats, then the other listeners; a page at a time
// (`ResetList` the first, `OnLoadMore` the next, none past the last).
QtObject {
    id: table

    readonly property int _pageSize: 20
    readonly property var _names: ["清风", "晚星", "南风", "小满", "初夏", "半夏", "青柠", "白桃", "橘子", "木子"]
    readonly property var _endings: ["", "同学", "呀", "酱", "的猫", "不吃鱼"]
    readonly property var _avatars: ["qrc:/host/sample/avatar.png", "qrc:/host/sample/user_moon.png",
                                     "qrc:/host/sample/user_star.png"]

    // The room changed, or its count: the list starts again.
    property Connections _room: Connections {
        target: mainView
        function onRoomUpdate() { table._reset() }
    }
    property Connections _count: Connections {
        target: RoomTitileBarQmlModel
        function onOnlineNumChanged() { table._reset() }
    }

    Component.onCompleted: _reset()

    function _row(uid, nickName, avatar, female) {
        return { type: 2, uid: uid, nickName: nickName, avaUrl: avatar,
                 genderImage: female ? "qrc:/host/sample/gender_female.png" : "qrc:/host/sample/gender_male.png",
                 diamondImage: "qrc:/host/sample/diamond_level.png", tagCount: 0, mobileImage: "",
                 roleImage: "", nobleIcon: "", superNoble: false, superNobleNo: 0, noviceIcon: "" }
    }

    // The index-th user of the room's online users (0 the user).
    function _user(index, seated) {
        if (index === 0)
            return _row(mainView.userId, mainView.userName, mainView.avatarUrl, false)
        if (index <= seated.length)
            return _row("seat" + index, seated[index - 1].seatNick, seated[index - 1].avaImage, index % 2 === 0)
        var n = index - seated.length - 1
        var name = _names[n % _names.length] + _endings[Math.floor(n / _names.length) % _endings.length]
        if (n >= _names.length * _endings.length)
            name += Math.floor(n / (_names.length * _endings.length)) + 1
        return _row(String(300000 + n), name, _avatars[n % _avatars.length], n % 2 === 1)
    }

    function _seated() {
        var seats = templateModel.seatModels
        var found = []
        for (var i = 0; i < seats.length; ++i) {
            if (seats[i].seatState === 1 && seats[i].seatNick !== mainView.userName)
                found.push(seats[i])
        }
        return found
    }

    function _more() {
        var seated = _seated()
        var end = Math.min(RoomTitileBarQmlModel.onlineNum, onlineListModel.count + _pageSize)
        for (var i = onlineListModel.count; i < end; ++i)
            onlineListModel.append(_user(i, seated))
    }

    function _reset() {
        onlineListModel.clear()
        _more()
    }

    function resetList() {
        _reset()
    }

    function onLoadMore() {
        _more()
    }

    // The user's card lies outside the client.
    function onAvaClicked(uid) {
        hostAnswers.unavailable()
    }
}
