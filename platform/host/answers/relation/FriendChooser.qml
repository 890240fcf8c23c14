import QtQml 2.12

// What the relation logic does for a friend chooser (`model`): it lists the
// user's friends, finds any user by number (the friends, the follows and
// fans, and others) and takes the invitation. For a
// CP the invitation goes out at once; for an intimate friend the pair of
// relation names is chosen first (the tag pair window).
QtObject {
    property QtObject model

    // The user's friends, as the chooser first shows them.
    property var _friends: []
    // Users found by number only.
    readonly property var _others: [
        { uid: "30001", name: qsTr("橘子汽水"), avartar: "qrc:/host/sample/user_star.png", showNo: "ID 30001" },
        { uid: "30002", name: qsTr("夜猫子"), avartar: "qrc:/host/sample/user_moon.png", showNo: "ID 30002" },
        { uid: "888888", name: qsTr("晚风"), avartar: "qrc:/host/sample/user_moon.png", showNo: "ID 888888" }
    ]

    // The friends are the sample rows the chooser starts with.
    Component.onCompleted: {
        var rows = []
        for (var i = 0; i < model.friendListModel.count; ++i) {
            var row = model.friendListModel.get(i)
            rows.push({ uid: row.uid, name: row.name, avartar: row.avartar, showNo: row.showNo })
        }
        _friends = rows
    }

    function clear() {
        model.friendListModel.clear()
    }

    function getUsers() {
        model.searchFlage = false
        _show(_friends)
    }

    // Any user whose number holds the text; an empty search lists the
    // friends again.
    function searchUsers(text) {
        var key = String(text).trim()
        if (key === "") {
            getUsers()
            return
        }
        var found = _known().filter(function (user) { return user.uid.indexOf(key) >= 0 })
        model.searchFlage = true
        _show(found)
    }

    function queryExistFriend(index, uid, name, avartar) {
        if (model.isChooseCp) {
            hostAnswers.toast(qsTr("已向%1发送誓言CP邀请").arg(name))
            model.sigCloseView()
        } else {
            model.sigIntimacyTagView(index, name, avartar, uid)
        }
    }

    // Every user the service knows here, once each: the friends, the users
    // found by number only, and the follows and fans.
    function _known() {
        var users = _friends.concat(_others)
        var listed = followfansViewModel.sampleUsers
        for (var i = 0; i < listed.length; ++i) {
            users.push({ uid: listed[i].uid, name: listed[i].name, avartar: listed[i].avartar,
                         showNo: "ID " + listed[i].uid })
        }
        var seen = {}
        return users.filter(function (user) {
            if (seen[user.uid])
                return false
            seen[user.uid] = true
            return true
        })
    }

    function _show(users) {
        model.friendListModel.clear()
        for (var i = 0; i < users.length; ++i)
            model.friendListModel.append(users[i])
    }
}
