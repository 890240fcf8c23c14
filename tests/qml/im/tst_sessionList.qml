import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/IM"
import "qrc:/qml/IM/sessionList"

// The session list: tabs and their unread bubbles, rows and their marks,
// pressing, dragging and freezing.
Item {
    id: scene
    width: 1080
    height: 708

    Component {
        id: bubbleComponent
        UnreadBubble {}
    }

    // One row over a model of one session, as the session list shows it.
    Component {
        id: rowComponent
        Repeater {
            property alias rows: rowModel
            model: ListModel {
                id: rowModel
            }
            SessionListItem {
                width: 352
                onItemPressed: fakeCallLog.record("row", "itemPressed", [])
                onItemReleased: fakeCallLog.record("row", "itemReleased", [sessionId])
                onItemDraggd: fakeCallLog.record("row", "itemDraggd", [sessionId])
            }
        }
    }

    Component {
        id: pageComponent
        SessionListPage {}
    }

    Component {
        id: mainPageComponent
        IMMainPage {}
    }

    // As the main view loads its pages: asynchronously.
    Component {
        id: asyncPageLoader
        Loader {
            asynchronous: true
            source: "qrc:/qml/IM/IMMainPage.qml"
        }
    }

    TestCase {
        name: "SessionList"
        when: windowShown

        readonly property var managers: [ZVSessionManager, QuorvelSessionManager, OLMSessionManager]
        property var savedUnread: []

        function initTestCase() {
            savedUnread = managers.map(function (m) { return m.unread })
        }

        function init() {
            for (var i = 0; i < managers.length; ++i)
                managers[i].unread = savedUnread[i]
            IMMainModel.chooseIndex = 0
            for (i = 0; i < managers.length; ++i) {
                managers[i].listModel.listFreeze = false
                managers[i].listModel.currentSessionId = ""
            }
            fakeCallLog.clear()
        }

        function createRow(session) {
            var repeater = createTemporaryObject(rowComponent, scene)
            var row = {SessionId: "s1", AvaUrl: "", NickName: "nick", LastMsg: "last", TimeStamp: "12:00",
                       UnreadNum: 0, NoDisTurb: false, IsTop: false}
            for (var key in session)
                row[key] = session[key]
            repeater.rows.append(row)
            tryCompare(repeater, "count", 1)
            return repeater.itemAt(0)
        }

        function createPage() {
            var page = createTemporaryObject(pageComponent, scene)
            verify(page)
            return page
        }

        // The list of a tab once it stands in place with its rows made.
        function shownList(page, tabIndex) {
            var list = findChild(page, "sessionList" + tabIndex)
            tryVerify(function () {
                return list.count > 0 && list.itemAtIndex(list.count - 1) !== null && list.mapToItem(page, 0, 0).x === 0
            })
            return list
        }

        function test_bubbleNumber_data() {
            return [
                {tag: "one", number: 1, text: "1"},
                {tag: "99", number: 99, text: "99"},
                {tag: "100", number: 100, text: "99+"},
                {tag: "many", number: 12345, text: "99+"}
            ]
        }

        function test_bubbleNumber(data) {
            var bubble = createTemporaryObject(bubbleComponent, scene, {number: data.number})
            compare(bubble.children[0].text, data.text)
            compare(bubble.width, bubble.children[0].width + 12)
        }

        function test_bubbleClick_data() {
            return [
                {tag: "clickable", clickable: true, clicks: 1, iconOnHover: true},
                {tag: "plain", clickable: false, clicks: 0, iconOnHover: false}
            ]
        }

        function test_bubbleClick(data) {
            var bubble = createTemporaryObject(bubbleComponent, scene, {number: 5, clickable: data.clickable})
            var spy = createTemporaryObject(signalSpyComponent, scene, {target: bubble, signalName: "bubbleClicked"})
            mouseMove(bubble, bubble.width / 2, bubble.height / 2)
            compare(bubble.children[1].visible, data.iconOnHover)
            compare(bubble.children[0].visible, !data.iconOnHover)
            mouseClick(bubble)
            compare(spy.count, data.clicks)
        }

        Component {
            id: signalSpyComponent
            SignalSpy {}
        }

        function test_rowMarks_data() {
            return [
                {tag: "unread", unread: 3, muted: false, bubble: true, dot: false, mute: false},
                {tag: "read", unread: 0, muted: false, bubble: false, dot: false, mute: false},
                {tag: "muted with unread", unread: 3, muted: true, bubble: false, dot: true, mute: true},
                {tag: "muted and read", unread: 0, muted: true, bubble: false, dot: false, mute: true}
            ]
        }

        function test_rowMarks(data) {
            var row = createRow({UnreadNum: data.unread, NoDisTurb: data.muted})
            compare(findChild(row, "unreadBubble").visible, data.bubble)
            compare(findChild(row, "mutedDot").visible, data.dot)
            compare(findChild(row, "muteIcon").visible, data.mute)
            compare(findChild(row, "topMark").visible, false)
            compare(findChild(row, "unreadBubble").number, data.unread)
        }

        function test_rowContent() {
            var row = createRow({SessionId: "42", NickName: "<b>bold</b>", LastMsg: "<img src=x>", IsTop: true,
                                 TimeStamp: "昨天"})
            compare(row.sessionId, "42")
            compare(row.height, 88)
            compare(findChild(row, "topMark").visible, true)
            // Names and messages from other users are shown as they are.
            compare(findChild(row, "nickName").text, "<b>bold</b>")
            compare(findChild(row, "nickName").textFormat, Text.PlainText)
            compare(findChild(row, "lastMsg").textFormat, Text.PlainText)
            compare(findChild(row, "timeStamp").text, "昨天")
        }

        function test_rowHoverAndChecked() {
            var row = createRow({})
            compare(row.color, Qt.rgba(0, 0, 0, 0))
            row.checked = true
            compare(String(row.color), "#85202129")
            row.checked = false
            mouseMove(row, 100, 40)
            compare(String(row.color), "#85202129")
        }

        // Moves during one press, from (100, 40): a drag starts once the pointer
        // is 10 px away in x or in y, and is reported once.
        function test_rowDrag_data() {
            return [
                {tag: "no move", moves: [], drags: 0},
                {tag: "9 right and 9 down", moves: [[109, 49]], drags: 0},
                {tag: "10 right", moves: [[110, 40]], drags: 1},
                {tag: "10 up", moves: [[100, 30]], drags: 1},
                {tag: "10 left", moves: [[90, 40]], drags: 1},
                {tag: "further moves", moves: [[105, 40], [115, 40], [160, 70], [300, 10]], drags: 1}
            ]
        }

        function test_rowDrag(data) {
            var row = createRow({SessionId: "7"})
            mousePress(row, 100, 40)
            for (var i = 0; i < data.moves.length; ++i)
                mouseMove(row, data.moves[i][0], data.moves[i][1], -1, Qt.LeftButton)
            var last = data.moves.length ? data.moves[data.moves.length - 1] : [100, 40]
            mouseRelease(row, last[0], last[1])
            var calls = fakeCallLog.callsOf("row", "").map(function (c) { return c.method })
            var expected = ["itemPressed"]
            if (data.drags)
                expected.push("itemDraggd")
            expected.push("itemReleased")
            compare(calls, expected)
            compare(fakeCallLog.lastArgs("row", "itemReleased"), ["7"])
            if (data.drags)
                compare(fakeCallLog.lastArgs("row", "itemDraggd"), ["7"])
        }

        function test_tabs() {
            var page = createPage()
            var tab = findChild(page, "tab")
            compare(tab.names, ["Zelvani陪练", "Quorvel语音", "Quorvel直播"])
            // Completion reports the current tab.
            compare(fakeCallLog.lastArgs("IMMainModel", "onIMPageIdSelected"), [0])
            mouseClick(tab, tab.width * 5 / 6, tab.height / 2)
            compare(tab.currentIndex, 2)
            compare(fakeCallLog.lastArgs("IMMainModel", "onIMPageIdSelected"), [2])
            tryCompare(findChild(page, "pages"), "currentIndex", 2)
        }

        // Whatever tab is highlighted, its list is the one shown, also when
        // the page was loaded asynchronously.
        function test_shownListIsTheHighlightedTabs_data() {
            return [{tag: "first", tab: 0}, {tag: "second", tab: 1}, {tag: "third", tab: 2}]
        }

        function test_shownListIsTheHighlightedTabs(data) {
            IMMainModel.chooseIndex = data.tab
            var loader = createTemporaryObject(asyncPageLoader, scene)
            tryCompare(loader, "status", Loader.Ready, 20000)
            var page = loader.item
            compare(findChild(page, "tab").currentIndex, data.tab)
            for (var i = 0; i < 3; ++i) {
                var list = findChild(page, "sessionList" + i)
                compare(list.visible, i === data.tab, "list " + i)
            }
            mouseClick(findChild(page, "tab"), findChild(page, "tab").width * (2 * ((data.tab + 1) % 3) + 1) / 6, 10)
            for (i = 0; i < 3; ++i)
                compare(findChild(page, "sessionList" + i).visible, i === (data.tab + 1) % 3, "after a click, list " + i)
        }

        function test_tabFollowsModel() {
            IMMainModel.chooseIndex = 1
            var page = createPage()
            var tab = findChild(page, "tab")
            compare(tab.currentIndex, 1)
            compare(fakeCallLog.lastArgs("IMMainModel", "onIMPageIdSelected"), [1])
            fakeCallLog.clear()
            IMMainModel.sigIndexChange(2)
            compare(tab.currentIndex, 2)
            compare(fakeCallLog.callsOf("IMMainModel", "onIMPageIdSelected").length, 1)
            compare(fakeCallLog.lastArgs("IMMainModel", "onIMPageIdSelected"), [2])
            compare(findChild(page, "pages").currentIndex, 2)
        }

        function test_tabBubbles_data() {
            return [
                {tag: "ZV", tab: 0, unread: 7, text: "7"},
                {tag: "Quorvel", tab: 1, unread: 150, text: "99+"},
                {tag: "OLM", tab: 2, unread: 1, text: "1"}
            ]
        }

        function test_tabBubbles(data) {
            for (var i = 0; i < managers.length; ++i)
                managers[i].unread = 0
            var page = createPage()
            var tab = findChild(page, "tab")
            for (i = 0; i < 3; ++i)
                compare(findChild(page, "tabBubble" + i).visible, false)
            managers[data.tab].unread = data.unread
            var bubble = findChild(page, "tabBubble" + data.tab)
            compare(bubble.visible, true)
            compare(bubble.children[0].text, data.text)
            // Over its own tab's top-right corner.
            var corner = tab.mapToItem(page, tab.width * (data.tab + 1) / 3, 0)
            compare(bubble.mapToItem(page, bubble.width, 0).x, corner.x)
            compare(bubble.y, 21)
            mouseClick(bubble)
            compare(fakeCallLog.countOf(["ZVSessionManager", "QuorvelSessionManager", "OLMSessionManager"][data.tab],
                                        "clearUnread"), 1)
            compare(fakeCallLog.callsOf("", "clearUnread").length, 1)
            compare(bubble.visible, false)
        }

        function test_clearUnreadButton() {
            for (var i = 0; i < managers.length; ++i)
                managers[i].unread = 0
            var page = createPage()
            var button = findChild(page, "clearUnread")
            compare(button.visible, false)
            QuorvelSessionManager.unread = 2
            compare(button.visible, true)
            OLMSessionManager.unread = 1
            mouseClick(button)
            compare(fakeCallLog.countOf("IMMainModel", "onClearUnreadClicked"), 1)
            // The model cleared all three counts.
            compare(button.visible, false)
            for (i = 0; i < 3; ++i)
                compare(findChild(page, "tabBubble" + i).visible, false)
        }

        function test_rowPressOpensSession() {
            var page = createPage()
            var list = shownList(page, 0)
            var row = list.itemAtIndex(1)
            var id = row.sessionId
            mouseClick(row, 100, 40)
            var calls = fakeCallLog.callsOf("ZVSessionManager.listModel", "")
            compare(calls.map(function (c) { return c.method }), ["onListFreeze", "onItemClicked", "onListFreeze"])
            compare(calls[0].args, [true])
            compare(calls[1].args, [id])
            compare(calls[2].args, [false])
            compare(fakeCallLog.countOf("ZVSessionManager.listModel", "onDrag"), 0)
            // The model made it the open session: the row shows checked.
            verify(row.checked)
            verify(!list.itemAtIndex(0).checked)
            compare(sessionDetailManager.currentSessionId, id)
            compare(sessionDetailManager.currentSessionAppid, "zv")
        }

        function test_rowDragCallsOnDrag() {
            var page = createPage()
            IMMainModel.sigIndexChange(1)
            var list = shownList(page, 1)
            var row = list.itemAtIndex(0)
            mousePress(row, 100, 40)
            mouseMove(row, 100, 60, -1, Qt.LeftButton)
            mouseMove(row, 100, 90, -1, Qt.LeftButton)
            mouseRelease(row, 100, 90)
            compare(fakeCallLog.callsOf("QuorvelSessionManager.listModel", "").map(function (c) { return c.method }),
                    ["onListFreeze", "onItemClicked", "onDrag", "onListFreeze"])
            compare(fakeCallLog.lastArgs("QuorvelSessionManager.listModel", "onDrag"), [row.sessionId])
        }

        function test_frozenListDoesNotScroll() {
            var page = createPage()
            var list = shownList(page, 0)
            verify(list.interactive)
            ZVSessionManager.listModel.listFreeze = true
            verify(!list.interactive)
            ZVSessionManager.listModel.listFreeze = false
            verify(list.interactive)
        }

        // The whole message centre: a row opened from the list shows on the right.
        function test_rowOpensItsPage() {
            sessionDetailManager.currentSessionId = ""
            var main = createTemporaryObject(mainPageComponent, scene)
            var list = shownList(main, 0)
            var row = list.itemAtIndex(3)
            var nick = findChild(row, "nickName").text
            mouseClick(row, 100, 40)
            var shown = null
            tryVerify(function () {
                var detail = main.children[0].children[1]
                for (var i = 0; i < detail.children.length; ++i) {
                    var child = detail.children[i]
                    if (child.hasOwnProperty("isNormalModel") && child.visible && child.item)
                        shown = child.item
                }
                return shown !== null
            })
            compare(findChild(shown, "nickName").text, nick)
            verify(findChild(shown, "input"))
        }
    }
}
