import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/IM/sessionList"

// The session list page over its three back-ends, one row per back-end: the
// clear-unread button shows while any one count is above 0, and each tab's
// list follows its own back-end's model and freeze flag.
Item {
    id: scene
    width: 1080
    height: 708

    Component {
        id: pageComponent
        SessionListPage {}
    }

    TestCase {
        name: "SessionListBackEnds"
        when: windowShown

        readonly property var managers: [ZVSessionManager, QuorvelSessionManager, OLMSessionManager]
        property var savedUnread: []

        function initTestCase() {
            savedUnread = managers.map(function (m) { return m.unread })
        }

        function init() {
            for (var i = 0; i < managers.length; ++i) {
                managers[i].unread = 0
                managers[i].listModel.listFreeze = false
            }
            IMMainModel.chooseIndex = 0
            fakeCallLog.clear()
        }

        function cleanupTestCase() {
            for (var i = 0; i < managers.length; ++i)
                managers[i].unread = savedUnread[i]
        }

        // Counts of the three back-ends, in tab order.
        function test_clearUnreadShowsForAnyBackEnd_data() {
            return [
                { tag: "none", counts: [0, 0, 0], shown: false },
                { tag: "Zelvani only", counts: [1, 0, 0], shown: true },
                { tag: "Quorvel voice only", counts: [0, 1, 0], shown: true },
                { tag: "Quorvel live only", counts: [0, 0, 1], shown: true },
                { tag: "all three", counts: [5, 120, 2], shown: true }
            ]
        }

        function test_clearUnreadShowsForAnyBackEnd(data) {
            var page = createTemporaryObject(pageComponent, scene)
            var button = findChild(page, "clearUnread")
            compare(button.visible, false)
            for (var i = 0; i < 3; ++i)
                managers[i].unread = data.counts[i]
            compare(button.visible, data.shown)
            // It hides as each count comes back to 0, only once all are 0.
            for (i = 0; i < 3; ++i) {
                managers[i].unread = 0
                var left = data.counts.slice(i + 1).some(function (n) { return n > 0 })
                compare(button.visible, left, "after clearing back-end " + i)
            }
        }

        // Each tab's list: its own back-end's model, frozen by that model alone.
        function test_listFollowsItsBackEnd_data() {
            return [
                { tag: "Zelvani", tab: 0 },
                { tag: "Quorvel voice", tab: 1 },
                { tag: "Quorvel live", tab: 2 }
            ]
        }

        function test_listFollowsItsBackEnd(data) {
            var page = createTemporaryObject(pageComponent, scene)
            var lists = [0, 1, 2].map(function (i) { return findChild(page, "sessionList" + i) })
            compare(lists[data.tab].listmodel, managers[data.tab].listModel)
            managers[data.tab].listModel.listFreeze = true
            for (var i = 0; i < 3; ++i)
                compare(lists[i].interactive, i !== data.tab, "list " + i)
        }
    }
}
