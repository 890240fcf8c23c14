import QtQml 2.12

// The follow and fan list of the home page. Its rows live in
// followFansListModel: `getUsers` fills it with the sample fans or follows,
// `searchUser` with those of them whose name or number holds the text, and a
// follow click flips the row's `followed` as the service would answer.
QtObject {
    // The list shows the fans rather than the follows.
    property bool isFansPage: false
    property int newFansCount: 3

    // Sample users; `fan` and `follow` say on which list each stands.
    readonly property var sampleUsers: [
        { uid: "10001", avartar: "qrc:/host/sample/user_star.png", name: "星星", desc: "每天都要开心",
          nobleIcon: "qrc:/host/sample/noble_icon.png", superNoble: true, superNobleRank: 3, gender: 0,
          diamondLevel: "qrc:/host/sample/diamond_level.png", fan: true, follow: true },
        { uid: "20001", avartar: "qrc:/host/sample/user_moon.png", name: "月半", desc: "周末一起开黑",
          nobleIcon: "qrc:/host/sample/noble_icon.png", superNoble: false, superNobleRank: 0, gender: 2,
          diamondLevel: "qrc:/host/sample/diamond_level.png", fan: true, follow: false },
        { uid: "10003", avartar: "qrc:/host/sample/avatar.png", name: "晚风里", desc: "唱歌的时候最快乐，听歌的时候最安静，说的就是我",
          nobleIcon: "qrc:/host/sample/noble_icon.png", superNoble: false, superNobleRank: 0, gender: 0,
          diamondLevel: "", fan: false, follow: true },
        { uid: "10004", avartar: "qrc:/host/sample/user_star.png", name: "小岛", desc: "",
          nobleIcon: "", superNoble: false, superNobleRank: 0, gender: 1,
          diamondLevel: "qrc:/host/sample/diamond_level.png", fan: true, follow: false }
    ]

    function fill(text) {
        followFansListModel.clear()
        for (var i = 0; i < sampleUsers.length; ++i) {
            var user = sampleUsers[i]
            if (!(isFansPage ? user.fan : user.follow))
                continue
            if (text !== "" && user.name.indexOf(text) < 0 && user.uid.indexOf(text) < 0)
                continue
            followFansListModel.append({
                uid: user.uid, avartar: user.avartar, name: user.name, desc: user.desc,
                nobleIcon: user.nobleIcon, superNoble: user.superNoble,
                superNobleRank: user.superNobleRank, gender: user.gender,
                diamondLevel: user.diamondLevel, followed: user.follow
            })
        }
    }

    function getUsers() {
        fakeCallLog.record("followfansViewModel", "getUsers", [])
        fill("")
    }

    function clear() {
        fakeCallLog.record("followfansViewModel", "clear", [])
        followFansListModel.clear()
    }

    function searchUser(text) {
        fakeCallLog.record("followfansViewModel", "searchUser", [text])
        fill(text)
    }

    function openHomePage(uid) {
        fakeCallLog.record("followfansViewModel", "openHomePage", [uid])
    }

    function setFollowStatus(index, uid, follow) {
        fakeCallLog.record("followfansViewModel", "setFollowStatus", [index, uid, follow])
        if (index >= 0 && index < followFansListModel.count
                && followFansListModel.get(index).uid === uid)
            followFansListModel.setProperty(index, "followed", follow)
    }
}
