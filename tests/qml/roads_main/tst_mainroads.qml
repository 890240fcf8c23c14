import QtQuick 2.12
import QtTest 1.12

// The roads of the main window, walked with the mouse through the real main
// window document and the host's answer tables: the browsing history, room
// creation, the signed-in user's home page and another user's, the first-use
// bubble, the navigation highlight, the dispatch centre, the voice party, the
// live lobby and a room favourited inside the room. Entering a room is the
// room logic's (tests/app/tst_mainroads.cpp); here the answer asks for it.
Item {
    id: scene
    width: 1280
    height: 760

    TestCase {
        id: testCase
        name: "MainRoads"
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

        // The page the main view shows, once loaded (a loaded machine may take
        // seconds over a page's documents).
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

        // The rooms the answers asked the room logic to enter.
        function enterRequests() {
            return fakeCallLog.callsOf("hostAnswers", "enterRoom").map(function(call) { return call.args[0] })
        }

        // How long the matching answer takes to find a host, as it came.
        property int matchDelay: -1

        function cleanup() {
            hostAnswers.table("matchHostToOrder").matchDelay = matchDelay
        }

        function init() {
            if (matchDelay < 0)
                matchDelay = hostAnswers.table("matchHostToOrder").matchDelay
            hostAnswers.saveSetting("personalRoomBubbleClosed", false)
            mainView.currentIndex = 0
            mainView.chatRoomVisible = false
            mainView.showPersonalRoomBuddle = false
            var component = Qt.createComponent("qrc:/qml/MainSpace/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = createTemporaryObject(component, scene, { width: 1280, height: 760 })
            verify(window !== null)
            tryCompare(part("navigationBar"), "status", Loader.Ready, 20000)
            page()
            toastSpy.clear()
            fakeCallLog.clear()
        }

        function openMenuEntry(text) {
            mouseClick(part("menuButton"))
            var menu = part("mainMenu")
            tryCompare(menu, "opened", true)
            var row = -1
            for (var i = 0; i < mainTitleBar.mainMenu.count; ++i) {
                if (mainTitleBar.mainMenu.get(i).desc === text)
                    row = i
            }
            verify(row >= 0, "no menu entry " + text)
            // The entries are the rows of a Repeater, in the model's order.
            var entries = []
            function walk(item) {
                for (var j = 0; j < item.children.length; ++j) {
                    if (item.children[j].objectName === "menuEntry")
                        entries.push(item.children[j])
                    walk(item.children[j])
                }
            }
            walk(menu.contentItem)
            compare(entries.length, mainTitleBar.mainMenu.count)
            waitForRendering(entries[row])
            mouseClick(entries[row])
        }

        // History

        function test_historyFromTheMenu() {
            mouseClick(part("navLive"))
            tryCompare(mainView, "currentIndex", 8)
            openMenuEntry("浏览历史")
            tryCompare(mainView, "currentIndex", 3)
            var history = page()
            verify(findChild(history, "historyFlickable") !== null, "the history page")
            compare(checkedEntries(), [], "no navigation entry stands for the history")
            verify(recentRoom.model.count > 0)
            var first = recentRoom.model.get(0).roomId
            part("roomGrid", history).forceLayout()
            var card = part("room_" + first, history)
            mouseDoubleClickSequence(card)
            compare(fakeCallLog.lastArgs("recentRoom.model", "enterRoom"), [first])
        }

        // Own rooms

        function test_createdRoomAppearsAndEnters() {
            mouseClick(part("myHomeButton"))
            tryCompare(mainView, "currentIndex", 2)
            compare(checkedEntries(), [])
            var rooms = page()
            var before = myRoomListModel.count
            mouseClick(part("createButton", rooms))
            var chooser = part("modeSelect", rooms)
            tryCompare(chooser, "visible", true)
            waitForRendering(chooser.contentItem)
            mouseClick(part("modeArea", part("mode1", chooser.contentItem)))
            mouseClick(part("confirmButton", chooser.contentItem))
            tryCompare(chooser, "visible", false)
            compare(myRoomListModel.count, before + 1)
            var created = myRoomListModel.get(0)
            compare(created.roomTag, "电台", "the chosen mode")
            compare(created.templet, 2)
            verify(created.roomTitle.indexOf(mainView.userName) === 0, created.roomTitle)

            part("roomGrid", rooms).forceLayout()
            var card = part("room_" + created.roomId, rooms)
            compare(card.title, created.roomTitle)
            mouseDoubleClickSequence(card)
            var asked = enterRequests()
            compare(asked.length, 1)
            compare(asked[0].roomId, created.roomId)
            compare(asked[0].roomTitle, created.roomTitle)
        }

        // Home pages

        function test_ownAvatarOpensTheSignedInUser() {
            homePageModel.showOthersPage()
            mouseClick(part("avatar", part("navigationBar")))
            tryCompare(mainView, "currentIndex", 1)
            compare(checkedEntries(), [])
            // The home page is a stack with the profile at its root.
            var home = page()
            var profile = home.currentItem
            waitForRendering(profile)
            compare(part("nickName", profile).text, mainView.userName)
            compare(part("nickName", profile).text, "林间小鹿")
            verify(part("showNumber", profile).text.indexOf(mainView.userId) >= 0, part("showNumber", profile).text)
            verify(homePageModel.isMine)
            verify(part("editButton", profile).visible)

            // The follows and the editor are the same user's.
            mouseClick(part("followCount", profile))
            tryCompare(home, "depth", 2)
            tryCompare(home, "busy", false)
            verify(!followfansViewModel.isFansPage)
            mouseClick(part("backButton", home.currentItem))
            tryCompare(home, "depth", 1)
            tryCompare(home, "busy", false)
            mouseClick(part("editButton", profile))
            tryCompare(home, "depth", 2)
            tryCompare(home, "busy", false)
            compare(part("nicknameField", home.currentItem).text, "林间小鹿")
        }

        function test_anotherUsersAvatarOpensTheirPage() {
            mainTitleBar.search("晚")
            tryCompare(mainView, "currentIndex", 5)
            searchViewModel.pageIndex = 2
            var search = page()
            var user = searchViewModel.modelUser.get(0)
            verify(user.uid1 !== undefined)
            // Straight to the users' tab.
            var tabs = findChild(search, "tabBar")
            if (tabs)
                tabs.currentIndex = 2
            searchViewModel.modelUser.enterUserProfile(user.uid1)
            tryCompare(mainView, "currentIndex", 1)
            var profile = page().currentItem
            waitForRendering(profile)
            verify(!homePageModel.isMine)
            compare(part("nickName", profile).text, user.name1)
            verify(part("showNumber", profile).text.indexOf(user.hvlNo1) >= 0)
            verify(part("followButton", profile).visible)
        }

        // First-use bubble

        function test_personalRoomBubbleStaysClosed() {
            mainView.showPersonalRoomBuddle = true
            var bubble = part("personalRoomBubble")
            verify(bubble.visible)
            mouseClick(part("closeButton", bubble))
            verify(!bubble.visible)
            verify(!mainView.showPersonalRoomBuddle)
            compare(hostAnswers.setting("personalRoomBubbleClosed", false), true, "kept as a setting")
            // Entering and leaving a room does not bring it back.
            mainView.chatRoomVisible = true
            mainView.chatRoomVisible = false
            verify(!mainView.showPersonalRoomBuddle)
            verify(!bubble.visible)
        }

        function test_personalRoomBubbleKeepsOffTheRoom() {
            mainView.showPersonalRoomBuddle = true
            mainView.chatRoomVisible = true
            verify(!part("personalRoomBubble").visible, "not over the room page")
            mainView.chatRoomVisible = false
            verify(part("personalRoomBubble").visible, "back on the pages until closed")
        }

        // Navigation highlight

        function test_highlightFollowsThePage_data() {
            return [
                { tag: "home page", leave: "avatar", page: 1 },
                { tag: "own rooms", leave: "myHomeButton", page: 2 }
            ]
        }

        function test_highlightFollowsThePage(data) {
            mouseClick(part("navParty"))
            tryCompare(mainView, "currentIndex", 9)
            compare(checkedEntries(), ["navParty"])
            mouseClick(part(data.leave, part("navigationBar")))
            tryCompare(mainView, "currentIndex", data.page)
            compare(checkedEntries(), [])
            mouseClick(part("navChatRoom"))
            tryCompare(mainView, "currentIndex", 0)
            compare(checkedEntries(), ["navChatRoom"])
        }

        // Dispatch centre

        function test_dispatchRoomEnters() {
            mouseClick(part("navOrderRoom"))
            tryCompare(mainView, "currentIndex", 6)
            var centre = page()
            part("roomGrid", centre).forceLayout()
            var card = part("room_510001", centre)
            mouseDoubleClickSequence(card)
            var asked = enterRequests()
            compare(asked.length, 1)
            compare(asked[0].roomId, "510001")
            compare(asked[0].roomTitle, "王者荣耀 · 五排上分")
            verify(asked[0].dispatch)
        }

        function test_hallOrderEnters() {
            mouseClick(part("navOrderRoom"))
            tryCompare(mainView, "currentIndex", 6)
            var centre = page()
            mouseClick(part("receiveButton", centre))
            var hall = part("dispatchHall", centre)
            tryCompare(hall, "visible", true)
            waitForRendering(hall.contentItem)
            mouseClick(part("takeButton", part("hallRow0", hall.contentItem)))
            var asked = enterRequests()
            compare(asked.length, 1)
            compare(asked[0].roomId, "620001")
            compare(asked[0].roomTitle, "王者荣耀 · 求带上星耀")
            verify(asked[0].dispatch)
            tryCompare(hall, "visible", false)
        }

        // Host matching: the matching starts, and a host is found a few
        // seconds later, unless the boss cancels.

        function startMatching() {
            mouseClick(part("navOrderRoom"))
            tryCompare(mainView, "currentIndex", 6)
            var centre = page()
            mouseClick(part("pushButton", centre))
            var chooser = part("matchHostView", centre)
            tryCompare(chooser, "visible", true)
            waitForRendering(chooser.contentItem)
            mouseClick(part("confirmButton", chooser.contentItem))
            compare(fakeCallLog.countOf("matchHostToOrder", "tryMatch"), 1)
            tryCompare(chooser, "visible", false)
            var waiting = part("matchRepeated", centre)
            tryCompare(waiting, "visible", true)
            return centre
        }

        function test_matchingFindsAHost() {
            // A host found soon, and the two seconds of the match shown short.
            hostAnswers.table("matchHostToOrder").matchDelay = 300
            var centre = startMatching()
            var success = part("matchSuccess", centre)
            tryCompare(success, "visible", true, 20000)
            verify(!part("matchRepeated", centre).visible)
            compare(part("contentText", success.contentItem).text, "晚风")
            var shown = part("enterTimer", success.contentItem)
            compare(shown.interval, 2000)
            verify(shown.running)
            compare(fakeCallLog.countOf("matchHostToOrder", "BossEnterRoom"), 0)
            shown.interval = 100
            tryCompare(success, "visible", false, 20000)
            compare(fakeCallLog.countOf("matchHostToOrder", "BossEnterRoom"), 1)
            // The boss is taken to the matched host's game dispatch room.
            var asked = enterRequests()
            compare(asked.length, 1)
            compare(asked[0].roomId, "20210006")
            compare(asked[0].kind, "dispatch")
            verify(!asked[0].host, "the boss does not host it")
        }

        function test_cancelledMatchingFindsNoHost() {
            // Long enough for the cancel to come first on a loaded machine;
            // then the time a host would have taken is waited out.
            hostAnswers.table("matchHostToOrder").matchDelay = 8000
            var started = Date.now()
            var centre = startMatching()
            var waiting = part("matchRepeated", centre)
            waitForRendering(waiting.contentItem)
            mouseClick(part("cancelButton", waiting.contentItem))
            compare(fakeCallLog.countOf("matchHostToOrder", "pauseMatch"), 1)
            tryCompare(waiting, "visible", false)
            wait(Math.max(0, started + 8500 - Date.now()))
            verify(!part("matchSuccess", centre).visible, "no host after a cancel")
        }

        // The order record window: a click anywhere in it closes a row's menu.

        function test_orderRecordClickClosesAMenu() {
            mainWindow.sigShowOrderRecord()
            var records = part("orderRecord")
            tryCompare(records, "visible", true)
            var row = null
            tryVerify(function() { row = findChild(records.contentItem, "buyRow0"); return row !== null && row.width > 0 })
            waitForRendering(records.contentItem)
            mouseClick(part("moreButton", row))
            var menu = part("menu", row)
            verify(menu.visible)
            wait(50)
            verify(menu.visible, "the click that opened it keeps it open")
            mouseClick(records.contentItem, 5, records.height - 5)
            tryCompare(menu, "visible", false)
            records.close()
        }

        // Voice party and live lobby

        function test_partyWaysIn_data() {
            return [
                { tag: "a card", card: 1, signUp: false },
                { tag: "quick join", card: 0, signUp: false },
                { tag: "sign up", card: -1, signUp: true }
            ]
        }

        function test_partyWaysIn(data) {
            mouseClick(part("navParty"))
            tryCompare(mainView, "currentIndex", 9)
            var party = page()
            if (data.signUp) {
                mouseClick(part("signUp", party))
            } else {
                var card = part("card" + data.card, party)
                waitForRendering(card)
                mouseClick(part("cardArea", card))
            }
            var asked = enterRequests()
            compare(asked.length, 1)
            verify(asked[0].roomId !== "", "a party room")
            verify(partyRooms.indexOf("roomId", asked[0].roomId) > 0, asked[0].roomId)
            if (data.card > 0)
                compare(asked[0].roomId, partyRooms.get(data.card).roomId)
        }

        function test_liveLobbyAnswersWithAToast() {
            mouseClick(part("navLive"))
            tryCompare(mainView, "currentIndex", 8)
            var live = page()
            mouseDoubleClickSequence(part("sampleLiveRoom", live))
            compare(fakeCallLog.countOf("liveRoom", "openLiveRoom"), 1)
            compare(toastSpy.count, 1)
            compare(toastSpy.signalArguments[0][0], "该功能在此处不可用")
        }

        // Favourites

        function test_favouriteInTheRoomShowsInTheTab() {
            RoomTitileBarQmlModel.roomId = "777001"
            RoomTitileBarQmlModel.roomName = "收藏测试房"
            RoomRightQmlModel.collected = false
            RoomRightQmlModel.onColletedClicked()
            verify(RoomRightQmlModel.collected)
            var lobby = page()
            tabBarModel.tabClicked(collectRoomModel.tabId)
            compare(roomListModel.model.get(0).roomId, "777001")
            compare(roomListModel.model.get(0).roomTitle, "收藏测试房")
            // Taken back inside the room, it leaves the tab.
            RoomRightQmlModel.onColletedClicked()
            verify(!RoomRightQmlModel.collected)
            compare(roomListModel.model.indexOf("roomId", "777001"), -1)
        }
    }
}
