import QtQml 2.12
import QtQml.Models 2.12

// The room's online users the game team's initiator can invite. Like the
// outside logic, a reload lists everyone, a search (TeamInviteModel.searchUsers)
// those whose nickname holds the text, and an invitation
// (TeamInviteModel.inviteUser) marks the user invited. It learns of those
// calls from the call log: from here the name TeamInviteModel is the fake's
// document type, not the context object.
QtObject {
    id: root

    property var users: [
        { avatar: "qrc:/host/sample/user_star.png", nickname: "星星不眨眼", onmike: true, joined: true, invited: true, uid: "20002" },
        { avatar: "qrc:/host/sample/user_moon.png", nickname: "月亮不睡我不睡", onmike: true, joined: false, invited: false, uid: "20003" },
        { avatar: "qrc:/host/sample/avatar.png", nickname: "晚风", onmike: false, joined: false, invited: true, uid: "20004" },
        { avatar: "qrc:/host/sample/avatar.png", nickname: "路过的猫", onmike: false, joined: false, invited: false, uid: "20005" }
    ]

    // Rows avatar, nickname, onmike (on a seat), joined, invited, uid.
    property ListModel onlineList: ListModel {}

    function fill(text) {
        onlineList.clear()
        for (var i = 0; i < users.length; ++i) {
            if (text === "" || users[i].nickname.indexOf(text) !== -1)
                onlineList.append(users[i])
        }
    }

    function getOnlineUsers(page) {
        fakeCallLog.record("SearchOnlineListMode", "getOnlineUsers", [page])
        fill("")
    }

    function markInvited(uid) {
        for (var i = 0; i < users.length; ++i) {
            if (users[i].uid === uid)
                users[i].invited = true
        }
        for (var j = 0; j < onlineList.count; ++j) {
            if (onlineList.get(j).uid === uid)
                onlineList.setProperty(j, "invited", true)
        }
    }

    property Connections teamCalls: Connections {
        target: fakeCallLog
        function onCalled(object, method, args) {
            if (object !== "TeamInviteModel")
                return
            if (method === "searchUsers")
                root.fill(args[0])
            else if (method === "inviteUser")
                root.markInvited(args[0])
        }
    }

    Component.onCompleted: fill("")
}
