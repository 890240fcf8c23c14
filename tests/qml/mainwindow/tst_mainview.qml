import QtQuick 2.12
import QtTest 1.12

// The main view: its page table, the navigation bar's calls and red dots,
// the room page covering everything, and the two first-use bubbles.
// A TestCase is invisible: the views under test live in the visible scene.
Item {
    id: scene
    width: 1280
    height: 708

    TestCase {
        id: testCase
        name: "MainView"
        when: windowShown

        // The first x and opacity a newly loaded page shows.
        property real loadedX: -1
        property real loadedOpacity: -1

        Connections {
            id: pageWatch
            ignoreUnknownSignals: true
            function onLoaded() {
                testCase.loadedX = target.item.x
                testCase.loadedOpacity = target.item.opacity
            }
        }

        SignalSpy {
            id: loadedSpy
            signalName: "loaded"
        }

        property var view: null

        function part(name) {
            var found = findChild(view, name)
            verify(found !== null, "no " + name)
            return found
        }

        function navigationReady() {
            var bar = part("navigationBar")
            tryCompare(bar, "status", Loader.Ready, 20000)
            return bar.item
        }

        function init() {
            mainView.currentIndex = 0
            mainView.chatRoomVisible = false
            mainView.avaRedPointVisible = true
            mainView.msgRedPointVisible = true
            mainView.isVip = true
            mainView.inRoomVisible = true
            mainView.showPersonalRoomBuddle = false
            mainView.showVoicePartyBubble = false
            var component = Qt.createComponent("qrc:/qml/MainSpace/MainView.qml")
            compare(component.status, Component.Ready, component.errorString())
            view = createTemporaryObject(component, scene, { width: 1280, height: 708 })
            verify(view !== null)
            pageWatch.target = part("pageLoader")
            loadedSpy.target = part("pageLoader")
            loadedSpy.clear()
            fakeCallLog.clear()
        }

        function test_pageTable_data() {
            return [
                { tag: "0 lobby", index: 0, source: "qrc:/qml/MainSpace/ChatRoomPage/ChatRoomPage.qml" },
                { tag: "1 home page", index: 1, source: "qrc:/qml/MainSpace/HomePage/HomePageView.qml" },
                { tag: "2 own rooms", index: 2, source: "qrc:/qml/MainSpace/MyRoom/MyRoom.qml" },
                { tag: "3 recent rooms", index: 3, source: "qrc:/qml/MainSpace/RecentRoom/RecentRoom.qml" },
                { tag: "4 messages", index: 4, source: "qrc:/qml/IM/IMMainPage.qml" },
                { tag: "5 search", index: 5, source: "qrc:/qml/MainSpace/SearchPage/SearchPageView.qml" },
                { tag: "6 dispatch centre", index: 6, source: "qrc:/qml/MainSpace/OrderRoom/OrderRoom.qml" },
                { tag: "7 settings", index: 7, source: "qrc:/qml/MainSpace/SystemSetting/SysSetingView.qml" },
                { tag: "8 live lobby", index: 8, source: "qrc:/qml/MainSpace/LivePage/Live.qml" },
                { tag: "9 voice party", index: 9, source: "qrc:/qml/MainSpace/VoiceParty/VoiceParty.qml" },
                { tag: "-1 none", index: -1, source: "" },
                { tag: "10 none", index: 10, source: "" },
                { tag: "99 none", index: 99, source: "" }
            ]
        }

        function test_pageTable(data) {
            var loader = part("pageLoader")
            var loading = part("pageLoading")
            // From a page that is surely loaded, so every row is a switch.
            mainView.currentIndex = data.index === 3 ? 2 : 3
            tryCompare(loader, "status", Loader.Ready, 20000)
            mainView.currentIndex = data.index
            compare(String(loader.source), data.source)
            if (data.source === "") {
                compare(loader.status, Loader.Null)
                compare(loader.item, null)
                verify(!loader.visible, "an empty page area shows nothing")
                verify(loading.visible, "the loading animation shows instead")
                return
            }
            tryCompare(loader, "status", Loader.Ready, 20000)
            verify(loader.visible)
            verify(!loading.visible)
            compare(loader.item.width, loader.width, "the page fills the page area")
        }

        // Page 1 is the home page itself: the profile at the stack's root,
        // its relation cards on the first tab.
        function test_homePageShowsTheProfile() {
            var loader = part("pageLoader")
            mainView.currentIndex = 1
            tryCompare(loader, "status", Loader.Ready, 20000)
            var stack = loader.item
            compare(stack.depth, 1)
            tryCompare(stack, "busy", false)
            var profile = stack.currentItem
            compare(profile.height, loader.height, "the profile fills the page")
            verify(findChild(profile, "head").visible)
            verify(findChild(profile, "relationPage").visible)
            verify(findChild(profile, "cardGrid") !== null)
        }

        function test_newPageFadesAndSlidesIn() {
            var loader = part("pageLoader")
            tryCompare(loader, "status", Loader.Ready, 20000)
            // Away to nothing and back to the same document: loaded again, animated again.
            var sequence = [2, 10, 2]
            for (var i = 0; i < sequence.length; ++i) {
                loadedX = -1
                var before = loadedSpy.count
                mainView.currentIndex = sequence[i]
                if (sequence[i] === 10)
                    continue
                tryCompare(loadedSpy, "count", before + 1)
                compare(loadedX, 30, "starts 30 to the right")
                compare(loadedOpacity, 0, "starts transparent")
                tryCompare(loader.item, "x", 0)
                tryCompare(loader.item, "opacity", 1)
            }
        }

        function test_navigationCalls_data() {
            return [
                { tag: "avatar", item: "avatar", method: "avaClicked" },
                { tag: "own room", item: "myHomeButton", method: "myhomeClicked" },
                { tag: "chat rooms", item: "navChatRoom", method: "chatRoomClicked" },
                { tag: "voice party", item: "navParty", method: "partyClicked" },
                { tag: "lives", item: "navLive", method: "liveClicked" },
                { tag: "dispatch", item: "navOrderRoom", method: "orderRoomClicked" },
                { tag: "messages", item: "navMsgCenter", method: "msgCenterClicked" },
                { tag: "in-room card", item: "inRoomArea", method: "roomInClicked" },
                { tag: "leave room", item: "closeRoomButton", method: "closeRoomClicked" }
            ]
        }

        function test_navigationCalls(data) {
            var bar = navigationReady()
            var target = findChild(bar, data.item)
            verify(target !== null, data.item)
            mouseClick(target)
            compare(fakeCallLog.countOf("mainView", data.method), 1)
            compare(fakeCallLog.lastArgs("mainView", data.method).length, 0)
            compare(fakeCallLog.count, 1, "one click, one call")
        }

        function test_entriesAreExclusive() {
            var bar = navigationReady()
            var names = ["navChatRoom", "navParty", "navLive", "navOrderRoom", "navMsgCenter"]
            verify(findChild(bar, "navChatRoom").checked, "chat rooms checked at start")
            mouseClick(findChild(bar, "navLive"))
            for (var i = 0; i < names.length; ++i)
                compare(findChild(bar, names[i]).checked, names[i] === "navLive", names[i])
            // A click on the checked entry keeps it checked.
            mouseClick(findChild(bar, "navLive"))
            verify(findChild(bar, "navLive").checked)
            mainView.unselectedTab()
            for (var j = 0; j < names.length; ++j)
                verify(!findChild(bar, names[j]).checked, names[j] + " unchecked")
        }

        function test_redDots_data() {
            return [
                { tag: "avatar dot", dot: "avaRedPoint", property: "avaRedPointVisible" },
                { tag: "message dot", dot: "msgRedPoint", property: "msgRedPointVisible" }
            ]
        }

        function test_redDots(data) {
            var dot = findChild(navigationReady(), data.dot)
            verify(dot.visible)
            compare(dot.width, 8)
            compare(String(dot.color), "#f35542")
            mainView[data.property] = false
            verify(!dot.visible)
            mainView[data.property] = true
            verify(dot.visible)
        }

        function test_userAndRoom() {
            var bar = navigationReady()
            mainView.userName = "<b>小</b>"
            compare(findChild(bar, "userName").text, "<b>小</b>")
            compare(findChild(bar, "userName").textFormat, Text.PlainText, "names are never markup")
            mainView.userId = "42"
            compare(findChild(bar, "userId").text, "ID:42")
            var badge = findChild(bar, "vipBadge")
            compare(String(badge.source), "qrc:/resource/main/icon_pcvips_nor.png")
            mainView.isVip = false
            compare(String(badge.source), "qrc:/resource/main/icon_pcvips_dis.png")
            var card = findChild(bar, "inRoomCard")
            verify(card.visible)
            mainView.inRoomVisible = false
            verify(!card.visible)
        }

        function test_roomPageTakesAllInput() {
            var bar = navigationReady()
            var loader = part("pageLoader")
            tryCompare(loader, "status", Loader.Ready, 20000)
            verify(!part("chatRoom").visible)
            mainView.chatRoomVisible = true
            verify(part("chatRoom").visible)
            verify(!part("navigationBar").enabled)
            verify(!loader.enabled)
            // The room page lies over both; even a direct click on an entry does nothing.
            part("chatRoom").visible = false
            mouseClick(findChild(bar, "navLive"))
            compare(fakeCallLog.count, 0)
            mainView.chatRoomVisible = false
            verify(part("navigationBar").enabled)
            verify(loader.enabled)
        }

        function test_personalRoomBubble() {
            var bubble = part("personalRoomBubble")
            verify(!bubble.visible)
            mainView.showPersonalRoomBuddle = true
            verify(bubble.visible)
            compare(bubble.x, 107)
            compare(bubble.y, 67)
            mouseClick(findChild(bubble, "closeButton"))
            verify(!bubble.visible)
            compare(fakeCallLog.countOf("mainView", "onPersonalBuddleClosed"), 1)
            // The next time the flag is raised it shows again.
            mainView.showPersonalRoomBuddle = false
            mainView.showPersonalRoomBuddle = true
            verify(bubble.visible)
        }

        function test_voicePartyBubble_data() {
            return [
                { tag: "text", item: "voicePartyText", closedByPicture: false },
                { tag: "close picture", item: "voicePartyClose", closedByPicture: true }
            ]
        }

        function test_voicePartyBubble(data) {
            var bubble = part("voicePartyBubble")
            verify(!bubble.visible)
            mainView.showVoicePartyBubble = true
            verify(bubble.visible)
            mouseClick(part(data.item))
            verify(!bubble.visible)
            compare(fakeCallLog.countOf("mainView", "partyBubbleClicked"), 1)
            compare(fakeCallLog.lastArgs("mainView", "partyBubbleClicked")[0], data.closedByPicture)
            // The fake only records: the flag is still up, so the view hid the
            // bubble itself. The next time the model raises the flag it shows again.
            verify(mainView.showVoicePartyBubble)
            mainView.showVoicePartyBubble = false
            mainView.showVoicePartyBubble = true
            verify(bubble.visible, "shows again when raised again")
        }
    }
}
