import QtQml 2.12

// What the room logic does when the privacy page and its friend picker call it.
QtObject {
    // The mode chosen is the room's mode.
    function setRoomPrivacyMode(mode) {
        roomPrivacyModel.privacyModel = Number(mode)
    }

    // The friends whose name or number holds the text.
    function onRequestSearchList(text, flag) {
        var model = roomPrivacyModel
        model.searchList.clear()
        for (var i = 0; i < model.friendList.count; ++i) {
            var friend = model.friendList.get(i)
            if (text !== "" && (friend.name.indexOf(text) !== -1 || friend.uid.indexOf(text) !== -1)) {
                model.searchList.append({ uid: friend.uid, visibleCheckd: friend.visibleCheckd,
                                          avartar: friend.avartar, name: friend.name, gender: friend.gender,
                                          diamondVipIcon: friend.diamondVipIcon, showNo: friend.showNo })
            }
        }
    }

    // A friend checked or unchecked in either list; the count follows.
    function onItemChecked(checked, uid) {
        var model = roomPrivacyModel
        var lists = [model.friendList, model.searchList]
        for (var l = 0; l < lists.length; ++l) {
            for (var i = 0; i < lists[l].count; ++i) {
                if (lists[l].get(i).uid === uid)
                    lists[l].setProperty(i, "visibleCheckd", checked)
            }
        }
        var count = 0
        for (var f = 0; f < model.friendList.count; ++f) {
            if (model.friendList.get(f).visibleCheckd)
                ++count
        }
        model.currentSelectedFriendCount = count
    }

    // The choice is final: the page's link counts it.
    function onChooseFriendConfirm() {
        roomPrivacyModel.selectFriendCount = roomPrivacyModel.currentSelectedFriendCount
    }
}
