import QtQml.Models 2.12

// The friends the intimate seat may be offered to. Like the outside logic, a
// request fills the rows: all friends, or those matching a search.
ListModel {
    id: root

    property var friends: [
        { avartar: "qrc:/host/sample/user_star.png", name: "星星不眨眼", showNo: "ID:20002", uid: "20002" },
        { avartar: "qrc:/host/sample/user_moon.png", name: "月亮不睡我不睡", showNo: "ID:20003", uid: "20003" },
        { avartar: "qrc:/host/sample/avatar.png", name: "晚风", showNo: "ID:20004", uid: "20004" }
    ]

    function fill(text) {
        clear()
        for (var i = 0; i < friends.length; ++i) {
            var friend = friends[i]
            if (text === "" || friend.name.indexOf(text) !== -1 || friend.uid.indexOf(text) !== -1)
                append(friend)
        }
    }

    function onRequestFriendList(refresh) {
        fakeCallLog.record("seatFriendListModel", "onRequestFriendList", [refresh])
        fill("")
    }

    function onRequestSearchList(text, refresh) {
        fakeCallLog.record("seatFriendListModel", "onRequestSearchList", [text, refresh])
        fill(text)
    }
}
