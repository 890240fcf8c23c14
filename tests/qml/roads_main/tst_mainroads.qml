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
            tryCompare(home, "depth", 2, 20000)
            tryCompare(home, "busy", false, 20000)
            verify(!followfansViewModel.isFansPage)
            mouseClick(part("backButton", home.currentItem))
            tryCompare(home, "depth", 1, 20000)
            tryCompare(home, "busy", false, 20000)
            mouseClick(part("editButton", profile))
            tryCompare(home, "depth", 2, 20000)
            tryCompare(home, "busy", false, 20000)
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

        // The signed-in user's own page, at its profile, from the navigation bar.
        function openOwnPage() {
            mouseClick(part("avatar", part("navigationBar")))
            tryCompare(mainView, "currentIndex", 1)
            var home = page()
            tryCompare(home, "depth", 1, 20000)
            tryCompare(home, "busy", false, 20000)
            waitForRendering(home.currentItem)
            return home
        }

        function nobleTagOf(profile) {
            var row = part("tagRow", profile)
            for (var i = 0; i < row.children.length; ++i) {
                if (row.children[i].hasOwnProperty("isSuper"))
                    return row.children[i]
            }
            verify(false, "no noble tag")
        }

        // The relation cards as the page shows them: whose they are, and
        // each card's state.
        function checkCards(profile, own) {
            var grid = part("cardGrid", profile)
            compare(cpListModel.myself, own)
            compare(part("ownBar", profile).visible, own, "the shop and settings bar")
            compare(grid.y, own ? 72 : 28)
            var empty = []
            for (var i = 0; i < cpListModel.count; ++i) {
                if (!cpListModel.get(i).hasCP)
                    empty.push(cpListModel.get(i).cardDescribe)
            }
            // Another user's empty places are not the viewer's to fill.
            compare(empty.length > 0, own, empty.join())
            if (own)
                verify(empty.indexOf("添加CP") >= 0, empty.join())
            tryVerify(function() { return findChild(grid, "card" + (cpListModel.count - 1)) !== null }, 20000)
        }

        // Every way to another user's page shows that user, their noble tag
        // and their cards, never the viewer's; the own page brings the
        // viewer's cards back as they were.
        function test_anotherUsersPage_data() {
            return [
                { tag: "a partner's card", way: "partner", name: "月半", noble: true },
                { tag: "a follow", way: "follow", name: "星星", noble: true },
                { tag: "a searched user", way: "search", name: "小鹿", noble: false }
            ]
        }

        function test_anotherUsersPage(data) {
            var home = openOwnPage()
            var profile = home.currentItem
            checkCards(profile, true)
            var ownCards = []
            for (var i = 0; i < cpListModel.count; ++i)
                ownCards.push(cpListModel.get(i).nickname + "/" + cpListModel.get(i).cardDescribe)

            if (data.way === "partner") {
                var grid = part("cardGrid", profile)
                mouseClick(part("avatarArea", part("card0", grid)))
            } else if (data.way === "follow") {
                mouseClick(part("followCount", profile))
                tryCompare(home, "depth", 2, 20000)
                tryCompare(home, "busy", false, 20000)
                var list = home.currentItem
                var cell = null
                tryVerify(function() { cell = findChild(list, "userCell0"); return cell !== null }, 20000)
                waitForRendering(list)
                mouseDoubleClickSequence(part("avatar", cell))
            } else {
                var found = -1
                mainTitleBar.search(data.name)
                // The user picks from the results the search page shows.
                tryCompare(mainView, "currentIndex", 5)
                page()
                tryVerify(function() {
                    for (var u = 0; u < searchViewModel.modelUser.count; ++u) {
                        if (searchViewModel.modelUser.get(u).name1 === data.name)
                            found = u
                    }
                    return found >= 0
                }, 20000)
                searchViewModel.modelUser.enterUserProfile(searchViewModel.modelUser.get(found).uid1)
            }
            tryCompare(mainView, "currentIndex", 1, 20000)
            // The search's page replaced the home page: it is made anew.
            home = page()
            tryCompare(home, "depth", 1, 20000)
            tryCompare(home, "busy", false, 20000)
            profile = home.currentItem
            waitForRendering(profile)
            verify(!homePageModel.isMine)
            compare(part("nickName", profile).text, data.name)
            compare(nobleTagOf(profile).visible, data.noble, "the user's noble tag")
            checkCards(profile, false)
            for (var c = 0; c < cpListModel.count; ++c)
                verify(cpListModel.get(c).nickname !== data.name, "a card of the user with themselves")

            home = openOwnPage()
            profile = home.currentItem
            checkCards(profile, true)
            var back = []
            for (var j = 0; j < cpListModel.count; ++j)
                back.push(cpListModel.get(j).nickname + "/" + cpListModel.get(j).cardDescribe)
            compare(back, ownCards)
        }

        // The profile page's controls that stay on the page: the avatar opens
        // in the picture viewer, the number is copied, the web pages answer
        // with the toast.
        function test_profileControls_data() {
            return [
                { tag: "avatar", control: "avatar", viewer: true },
                { tag: "copy the number", control: "copyButton", toast: "复制成功" },
                { tag: "VIP mark", control: "vipMark", toast: "该功能在此处不可用" },
                { tag: "noble", control: "nobleButton", toast: "该功能在此处不可用" },
                { tag: "decoration", control: "decorationButton", toast: "该功能在此处不可用" },
                { tag: "certification", control: "certification0", toast: "该功能在此处不可用" },
                { tag: "an album of the gift honours", control: "honorArea", gifts: true, toast: "该功能在此处不可用" }
            ]
        }

        function test_profileControls(data) {
            var viewerSpy = createTemporaryQmlObject("import QtTest 1.12; SignalSpy { signalName: \"showBigImage\" }", testCase)
            viewerSpy.target = QmlSignalManager
            var home = openOwnPage()
            var profile = home.currentItem
            if (data.gifts) {
                mouseClick(part("giftTab", profile))
                tryCompare(part("tabs", profile), "currentIndex", 1)
                var honour = null
                tryVerify(function() { honour = findChild(profile, "honor0"); return honour !== null && honour.width > 0 }, 20000)
                waitForRendering(profile)
                mouseClick(part(data.control, honour))
            } else {
                mouseClick(part(data.control, profile))
            }
            compare(home.depth, 1, "the page stays")
            if (data.viewer) {
                compare(viewerSpy.count, 1)
                compare(viewerSpy.signalArguments[0][0], homePageModel.avartar)
            }
            compare(toastSpy.count, data.toast ? 1 : 0)
            if (data.toast)
                compare(toastSpy.signalArguments[0][0], data.toast)
        }

        // A saved profile stays saved: the toast, the own page, the
        // navigation bar and the editor opened again show it, also after
        // another user's page was shown.
        function test_profileSaveIsKept_data() {
            return [
                { tag: "signature", field: "signField", text: "周末去爬山", shownAs: "userSign" },
                { tag: "nickname", field: "nicknameField", text: "山间小鹿", shownAs: "nickName", bar: "userName" },
                { tag: "both", fields: { signField: "一起听歌吧", nicknameField: "听歌的鹿" } }
            ]
        }

        function test_profileSaveIsKept(data) {
            var saved = homePageModel.ownProfile()
            var savedBar = { userName: mainView.userName, avatarUrl: mainView.avatarUrl }
            var typed = data.fields || {}
            if (data.field)
                typed[data.field] = data.text
            try {
                var home = openOwnPage()
                mouseClick(part("editButton", home.currentItem))
                tryCompare(home, "depth", 2, 20000)
                tryCompare(home, "busy", false, 20000)
                var editor = home.currentItem
                waitForRendering(editor)
                for (var name in typed) {
                    var field = part(name, editor)
                    mouseClick(field)
                    field.text = typed[name]
                }
                var save = part("saveButton", editor)
                verify(save.enabled)
                mouseClick(save)
                verify(!save.enabled)
                compare(toastSpy.count, 1)
                compare(toastSpy.signalArguments[0][0], "保存成功")

                mouseClick(part("backButton", editor))
                tryCompare(home, "depth", 1, 20000)
                tryCompare(home, "busy", false, 20000)
                var profile = home.currentItem
                var sign = typed.signField || saved.userSign
                var nick = typed.nicknameField || saved.nickName
                compare(part("userSign", profile).text, sign)
                compare(part("nickName", profile).text, nick)
                compare(part("userName", part("navigationBar")).text, nick)

                // Another user's page, and back to the own one.
                homePageModel.showOthersPage()
                home = openOwnPage()
                compare(part("userSign", home.currentItem).text, sign)
                mouseClick(part("editButton", home.currentItem))
                tryCompare(home, "depth", 2, 20000)
                tryCompare(home, "busy", false, 20000)
                editor = home.currentItem
                compare(part("signField", editor).text, sign)
                compare(part("nicknameField", editor).text, nick)
                verify(!part("saveButton", editor).enabled, "nothing left to save")
                mouseClick(part("backButton", editor))
                tryCompare(home, "depth", 1, 20000)
            } finally {
                homePageModel.saveOwnProfile(saved)
                mainView.userName = savedBar.userName
                mainView.avatarUrl = savedBar.avatarUrl
            }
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

        // Each way into a party room: a card enters its room; the quick join
        // enters a room other than the one the user is in and names it.
        function test_partyWaysIn_data() {
            return [
                { tag: "a card", card: 1 },
                { tag: "quick join", card: 0, toast: "已为你匹配到派对房间：" },
                { tag: "quick join inside a party room", card: 0, inRoom: 1, toast: "已为你匹配到派对房间：" }
            ]
        }

        function test_partyWaysIn(data) {
            mouseClick(part("navParty"))
            tryCompare(mainView, "currentIndex", 9)
            var party = page()
            var current = ""
            if (data.inRoom !== undefined) {
                current = partyRooms.get(data.inRoom).roomId
                RoomTitileBarQmlModel.roomId = current
                mainView.inRoomVisible = true
            }
            var card = part("card" + data.card, party)
            waitForRendering(card)
            // The quick join's choice is random: a few times over.
            var tries = data.card === 0 ? 5 : 1
            for (var i = 0; i < tries; ++i)
                mouseClick(part("cardArea", card))
            var asked = enterRequests()
            compare(asked.length, tries)
            for (var a = 0; a < asked.length; ++a) {
                verify(partyRooms.indexOf("roomId", asked[a].roomId) > 0, asked[a].roomId)
                verify(asked[a].roomId !== current, "the room the user is in")
            }
            if (data.card > 0)
                compare(asked[0].roomId, partyRooms.get(data.card).roomId)
            if (data.toast) {
                compare(toastSpy.count, tries)
                var title = partyRooms.get(partyRooms.indexOf("roomId", asked[tries - 1].roomId)).roomTitle
                compare(toastSpy.signalArguments[tries - 1][0], data.toast + title)
            }
        }

        // "组队报名" signs the user up, once, and enters no room.
        function test_partySignUp() {
            mouseClick(part("navParty"))
            tryCompare(mainView, "currentIndex", 9)
            var party = page()
            var before = Number(/(\d+)/.exec(voiceParty.person)[1])
            mouseClick(part("signUp", party))
            compare(toastSpy.count, 1)
            compare(toastSpy.signalArguments[0][0], "报名成功，派对开始后将为你组队")
            compare(Number(/(\d+)/.exec(voiceParty.person)[1]), before + 1)
            mouseClick(part("signUp", party))
            compare(toastSpy.count, 2)
            compare(toastSpy.signalArguments[1][0], "你已报名，派对开始后将为你组队")
            compare(Number(/(\d+)/.exec(voiceParty.person)[1]), before + 1)
            compare(enterRequests(), [])
            compare(mainView.currentIndex, 9)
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
