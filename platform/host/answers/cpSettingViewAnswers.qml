import QtQml 2.12

// What the relation logic does for the relation settings window.
QtObject {
    function reverseCPCardSwitch() {
        cpSettingView.homepageShowCP = !cpSettingView.homepageShowCP
    }

    function reverseChatroomSwitch() {
        cpSettingView.chatroomShowCP = !cpSettingView.chatroomShowCP
    }

    // The rules are a web page.
    function showRule() {
        hostAnswers.unavailable()
    }

    // The partner leaves the list and their card becomes an empty one.
    function unbindCPOrFriend(uid, type) {
        for (var i = cpSettingView.count - 1; i >= 0; --i) {
            if (cpSettingView.get(i).uid === uid)
                cpSettingView.remove(i)
        }
        for (var c = 0; c < cpListModel.count; ++c) {
            var card = cpListModel.get(c)
            if (card.hasCP && card.uid === uid) {
                cpListModel.set(c, { hasCP: false, cardDescribe: card.type === 1 ? qsTr("添加CP") : qsTr("添加挚友"),
                                     title: "", level: "", avatar: "", nickname: "", uid: "", time: "",
                                     house: "", info: "" })
            }
        }
        hostAnswers.toast(qsTr("已解绑"))
    }
}
