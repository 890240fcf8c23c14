import QtQuick 2.12
import QtTest 1.12

// The roads to other users and to a chat with them, walked with the mouse
// through the real main window document and the host's answer tables: the
// title bar's search finds the sample users by number and by name (in the
// typing list and on the search page's "用户" tab); "聊天" on another user's
// page, "联系公会" and "联系ta" open the message centre on that person's
// session with its navigation entry checked; the lobby's ranking card opens
// a ranked user's page, shows the signed-in user as last saved and answers
// "全部"; the own page tells the room the user is in, and none once left.
Item {
    id: scene
    width: 1280
    height: 760

    TestCase {
        id: testCase
        name: "UsersRoads"
        when: windowShown

        property var window: null

        SignalSpy {
            id: toastSpy
            target: QmlSignalManager
            signalName: "showToast"
        }

        function part(name, parent) {
            var found = findChild(parent || window, name)
            verify(found !== null, "no " + name)
            return found
        }

        // Items named name under item, through the visual tree (pop-ups
        // and repeated rows included).
        function itemsNamed(item, name) {
            var found = []
            var children = item.children || []
            for (var i = 0; i < children.length; ++i) {
                if (children[i].objectName === name)
                    found.push(children[i])
                found = found.concat(itemsNamed(children[i], name))
            }
            return found
        }

        // The page the main view shows, once loaded.
        function page() {
            var loader = part("pageLoader")
            tryCompare(loader, "status", Loader.Ready, 20000)
            waitForRendering(loader.item)
            return loader.item
        }

        function checkedEntries() {
            var names = ["navChatRoom", "navParty", "navLive", "navOrderRoom", "navMsgCenter"]
            return names.filter(function(name) { return part(name).checked })
        }

        function init() {
            mainView.currentIndex = 0
            mainView.chatRoomVisible = false
            mainView.inRoomVisible = true
            mainView.showPersonalRoomBuddle = false
            // A drop-down the last case's window took along open.
            mainTitleBar.searchPopup.visible = false
            homePageModel.showOwnPage()
            var component = Qt.createComponent("qrc:/qml/MainSpace/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = createTemporaryObject(component, scene, { width: 1280, height: 760 })
            verify(window !== null)
            tryCompare(part("navigationBar"), "status", Loader.Ready, 20000)
            page()
            toastSpy.clear()
            fakeCallLog.clear()
        }

        // The own home page at its profile, from the navigation bar's avatar.
        function openOwnPage() {
            mouseClick(part("avatar", part("navigationBar")))
            tryCompare(mainView, "currentIndex", 1)
            var home = page()
            tryCompare(home, "depth", 1, 20000)
            tryCompare(home, "busy", false, 20000)
            waitForRendering(home.currentItem)
            return home
        }

        // Another user's profile, shown after the road that led there.
        function othersProfile(name) {
            tryCompare(mainView, "currentIndex", 1, 20000)
            var home = page()
            tryCompare(home, "depth", 1, 20000)
            tryCompare(home, "busy", false, 20000)
            var profile = home.currentItem
            waitForRendering(profile)
            verify(!homePageModel.isMine)
            tryCompare(part("nickName", profile), "text", name)
            return profile
        }

        // The sessions of the message centre's tab of the im library.
        function sessionRows(peerId) {
            var sessions = QuorvelSessionManager.listModel
            var rows = []
            for (var i = 0; i < sessions.rowCount(); ++i) {
                if (sessions.data(sessions.index(i, 0), Qt.UserRole + 1) === peerId)
                    rows.push(i)
            }
            return rows
        }

        // Search

        // The title bar's search field, typed into: the typing list offers
        // what it found. Enter shows the search page.
        function typeSearch(text) {
            var field = part("searchBar")
            mouseClick(field)
            field.text = text
        }

        function usersOffered() {
            var popup = part("searchPopup")
            return itemsNamed(popup.contentItem, "searchResult").filter(function(row) {
                return row.itemType === 2
            })
        }

        function test_searchFindsUsers_data() {
            return [
                { tag: "a partner's number", key: "20001", uid: "20001", name: "月半" },
                { tag: "another number", key: "20002", uid: "20002", name: "星河" },
                { tag: "a partner's name", key: "月半", uid: "20001", name: "月半" },
                { tag: "a follow's name", key: "小岛", uid: "10004", name: "小岛" },
                { tag: "nobody", key: "无此用户", uid: "", name: "" }
            ]
        }

        function test_searchFindsUsers(data) {
            typeSearch(data.key)
            var popup = part("searchPopup")
            if (data.uid !== "") {
                tryCompare(popup, "opened", true, 20000)
                waitForRendering(popup.contentItem)
                var offered = usersOffered()
                compare(offered.length, 1, "the typing list offers the user")
                verify(offered[0].title.indexOf(data.name) >= 0 || offered[0].title.indexOf(data.key) >= 0,
                       offered[0].title)
                var headings = itemsNamed(popup.contentItem, "sectionHeading").filter(function(h) { return h.visible })
                verify(headings.map(function(h) { return h.text }).indexOf("用户") >= 0)
            } else {
                // Nothing found: no drop-down, not even a bare box.
                verify(!popup.opened)
                compare(usersOffered().filter(function(row) { return row.visible }).length, 0)
            }

            keyClick(Qt.Key_Return)
            tryCompare(mainView, "currentIndex", 5)
            var search = page()
            compare(part("searchKey", search).text, "\"" + data.key + "\"")
            mouseClick(part("resultTab2", search))
            var results = part("results", search)
            tryCompare(results, "status", Loader.Ready, 20000)
            var grid = results.item
            waitForRendering(grid)
            if (data.uid === "") {
                compare(searchViewModel.modelUser.count, 0)
                compare(itemsNamed(grid, "avatar").length, 0, "no user card")
                return
            }
            compare(searchViewModel.modelUser.count, 1)
            var card = null
            tryVerify(function() { card = findChild(grid, "user_" + data.uid); return card !== null && card.width > 0 }, 20000)
            compare(part("nickname", card).text, data.name)
            // The card leads to the user's page.
            mouseClick(part("avatar", card))
            var profile = othersProfile(data.name)
            verify(part("showNumber", profile).text.indexOf(data.uid) >= 0)
        }

        // A user chosen in the typing list opens their page.
        function test_typingListOpensTheUser() {
            typeSearch("20002")
            var popup = part("searchPopup")
            tryCompare(popup, "opened", true, 20000)
            waitForRendering(popup.contentItem)
            var offered = usersOffered()
            compare(offered.length, 1)
            mouseClick(offered[0])
            othersProfile("星河")
            tryCompare(popup, "opened", false, 20000)
        }

        // Chats

        // The message centre shows the chat with that person: their session,
        // one row of it in the list, and the header names them.
        function checkChat(peerId, name) {
            tryCompare(mainView, "currentIndex", 4, 20000)
            compare(IMMainModel.chooseIndex, 1)
            compare(QuorvelSessionManager.listModel.currentSessionId, peerId)
            compare(sessionDetailManager.currentSessionId, peerId)
            compare(sessionRows(peerId).length, 1, "one session with them")
            var centre = page()
            var shown = []
            tryVerify(function() {
                shown = itemsNamed(centre, "header").filter(function(header) { return header.visible })
                return shown.length === 1 && findChild(shown[0], "nickName") !== null
            }, 20000, "the session page shows")
            compare(findChild(shown[0], "nickName").text, name)
            compare(checkedEntries(), ["navMsgCenter"], "the message centre's entry stands for the page")
        }

        // Each road to a chat: where it starts (a relation card's partner, a
        // follow, the guild window, the buyer's order window) and whom it
        // reaches.
        function test_chatOpensTheSession_data() {
            return [
                { tag: "聊天 on a relation partner's page", way: "partner", peer: "20001", name: "月半" },
                { tag: "聊天 on a follow's page", way: "follow", peer: "10001", name: "星星" },
                { tag: "联系公会", way: "guild", peer: "30001", name: myGuildModel.guildName },
                { tag: "联系ta of an order", way: "order", peer: "70002", name: "晚风" }
            ]
        }

        function test_chatOpensTheSession(data) {
            var home = null
            if (data.way === "partner" || data.way === "follow")
                home = openOwnPage()
            if (data.way === "partner") {
                mouseClick(part("avatarArea", part("card0", part("cardGrid", home.currentItem))))
            } else if (data.way === "follow") {
                mouseClick(part("followCount", home.currentItem))
                tryCompare(home, "depth", 2, 20000)
                tryCompare(home, "busy", false, 20000)
                var list = home.currentItem
                var cell = null
                tryVerify(function() { cell = findChild(list, "userCell0"); return cell !== null }, 20000)
                waitForRendering(list)
                mouseDoubleClickSequence(part("avatar", cell))
            }
            if (home) {
                var profile = othersProfile(data.name)
                mouseClick(part("chatButton", profile))
            } else if (data.way === "guild") {
                mainWindow.sigShowMyGuid()
                var guild = part("myGuild")
                tryCompare(guild, "visible", true)
                waitForRendering(guild.contentItem)
                mouseClick(part("contactButton", guild.contentItem))
                tryCompare(guild, "visible", false)
            } else {
                // The user has seen the window's first-use guide.
                BossOrderRecordModel.step1 = false
                BossOrderRecordModel.step2 = false
                mainWindow.sigShowBossOrderRecord()
                var orders = part("bossOrderRecord")
                tryCompare(orders, "visible", true)
                var first = part("page0", orders.contentItem)
                var row = null
                tryVerify(function() { row = findChild(first, "orderRow1"); return row !== null && row.width > 0 }, 20000)
                var flick = part("homeFlickable", first)
                flick.contentY = Math.max(0, Math.min(row.mapToItem(flick.contentItem, 0, 0).y,
                                                      flick.contentHeight - flick.height))
                waitForRendering(orders.contentItem)
                mouseClick(part("contactButton", row))
                orders.close()
            }
            checkChat(data.peer, data.name)
        }

        // Ranking

        function test_rankedUserOpensTheirPage_data() {
            return [
                { tag: "another user", row: 0, mine: false, name: "星河" },
                { tag: "the signed-in user", row: 2, mine: true, name: "林间小鹿" }
            ]
        }

        function test_rankedUserOpensTheirPage(data) {
            var lobby = page()
            var rankRow = part("rankUser" + data.row, lobby)
            waitForRendering(rankRow)
            compare(part("nick", rankRow).text, data.name)
            mouseClick(part("avatar", rankRow))
            tryCompare(mainView, "currentIndex", 1)
            compare(checkedEntries(), [], "no navigation entry stands for a home page")
            var home = page()
            tryCompare(home, "depth", 1, 20000)
            var profile = home.currentItem
            waitForRendering(profile)
            compare(homePageModel.isMine, data.mine)
            compare(part("nickName", profile).text, data.name)
        }

        function test_wholeRankingIsAWebPage() {
            var lobby = page()
            var all = part("lookOverAllArea", lobby)
            waitForRendering(all)
            mouseClick(all)
            compare(toastSpy.count, 1)
            compare(toastSpy.signalArguments[0][0], "该功能在此处不可用")
            compare(mainView.currentIndex, 0)
        }

        // A new name saved in the profile editor shows in the ranking too.
        function test_rankingShowsTheSavedName() {
            var saved = homePageModel.ownProfile()
            var savedName = mainView.userName
            try {
                var home = openOwnPage()
                mouseClick(part("editButton", home.currentItem))
                tryCompare(home, "depth", 2, 20000)
                tryCompare(home, "busy", false, 20000)
                var editor = home.currentItem
                waitForRendering(editor)
                var field = part("nicknameField", editor)
                mouseClick(field)
                field.text = "山间小鹿"
                mouseClick(part("saveButton", editor))
                compare(toastSpy.signalArguments[0][0], "保存成功")

                mouseClick(part("navChatRoom"))
                tryCompare(mainView, "currentIndex", 0)
                var lobby = page()
                var own = part("rankUser2", lobby)
                waitForRendering(own)
                compare(part("nick", own).text, "山间小鹿")
            } finally {
                homePageModel.saveOwnProfile(saved)
                mainView.userName = savedName
                mainView.avatarUrl = saved.avartar
            }
        }

        // The own page's room

        // In a room, the own page names it; once the user left it (the
        // in-room card's close), the page says no more that they are there.
        function test_ownPageFollowsTheRoom() {
            var home = openOwnPage()
            var profile = home.currentItem
            var pill = part("inRoomPill", profile)
            verify(pill.visible)
            compare(part("roomName", pill).text, mainView.roomName)
            mouseClick(part("closeRoomButton", part("navigationBar")))
            verify(!mainView.inRoomVisible)
            verify(!pill.visible, "no room after leaving it")
            // The own page shown anew says the same.
            openOwnPage()
            verify(!part("inRoomPill", page().currentItem).visible)
        }
    }
}
