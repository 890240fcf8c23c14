import QtQml 2.12

// What the dispatch logic does when a category tab of the dispatch centre is
// chosen: the room list (`orderRoom.model`) shows the dispatch rooms of that
// category, "推荐" all of them. The list starts with the current tab's rooms.
QtObject {
    id: table

    // The dispatch rooms there are (the list's sample rows).
    property var _rooms: []
    readonly property var _roles: ["roomId", "roomTitle", "roomCover", "roomTag", "coverMask", "lockBaoHallIcon",
                                   "hostInfo", "onlineCount", "waitingCount", "programName"]
    // The programmes of each category by tab id; a tab not named here
    // recommends every room.
    readonly property var _programs: ({
        12: ["王者荣耀", "和平精英", "英雄联盟"],
        13: ["声优陪聊", "情感倾听"],
        14: ["点唱"]
    })

    function _show(tabId) {
        var programs = _programs[Number(tabId)]
        var model = orderRoom.model
        model.clear()
        for (var i = 0; i < _rooms.length; ++i) {
            if (!programs || programs.indexOf(_rooms[i].programName) >= 0)
                model.append(_rooms[i])
        }
    }

    Component.onCompleted: {
        var rows = []
        for (var i = 0; i < orderRoom.model.count; ++i) {
            var row = orderRoom.model.get(i)
            var copy = {}
            for (var r = 0; r < _roles.length; ++r)
                copy[_roles[r]] = row[_roles[r]]
            rows.push(copy)
        }
        _rooms = rows
        var current = orderTab.get(orderTab.currentIndex)
        if (current.tabId !== undefined)
            _show(current.tabId)
    }

    // The tab row calls `tabClicked`, which is the fake's signal too (it
    // selects the tab): the answer follows the signal.
    property Connections _tabs: Connections {
        target: orderTab
        function onTabClicked(tabId) {
            table._show(tabId)
        }
    }
}
