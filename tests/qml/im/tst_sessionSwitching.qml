import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/IM/sessionDetail"

// The message centre switching sessions faster than their pages build, and
// going away while they build: every message row that is let go of while its
// item builds drops the item cleanly. The runner fails on any line the QML
// runtime prints about an item whose context went while it was being built.
Item {
    id: scene
    width: 1080
    height: 708

    Component {
        id: detailPageComponent
        SessionDetailPage {}
    }

    TestCase {
        name: "SessionSwitching"
        when: windowShown

        // Sessions of every back-end, the sample gallery (every message kind) among them.
        readonly property var sessions: [
            ["zv", "20001"], ["quorvel", "20004"], ["zv", "20002"], ["quorvel", "20001"],
            ["olm", "20005"], ["zv", "20003"], ["zv", "10001"], ["zv", "10002"]
        ]

        function open(session) {
            sessionDetailManager.currentSessionAppid = session[0]
            sessionDetailManager.currentSessionId = session[1]
        }

        function shownList(page) {
            var lists = []
            for (var i = 0; i < page.children.length; ++i) {
                var loader = page.children[i]
                if (loader.hasOwnProperty("isNormalModel") && loader.visible && loader.item) {
                    var list = findChild(loader.item, "messageList")
                    if (list)
                        lists.push(list)
                }
            }
            return lists.length === 1 ? lists[0] : null
        }

        function cleanup() {
            open(["", ""])
        }

        function test_switchingFasterThanPagesBuild_data() {
            return [
                { tag: "no pause", pause: 0 },
                { tag: "a frame", pause: 16 },
                { tag: "a few frames", pause: 50 }
            ]
        }

        function test_switchingFasterThanPagesBuild(data) {
            var page = createTemporaryObject(detailPageComponent, scene)
            verify(page !== null)
            for (var round = 0; round < 2; ++round) {
                for (var i = 0; i < sessions.length; ++i) {
                    open(sessions[i])
                    wait(data.pause)
                }
            }
            // The gallery session shows in the end, its list at its end.
            open(["quorvel", "20004"])
            tryVerify(function() {
                var list = shownList(page)
                return list !== null && list.count > 0
            })
        }

        // Scrolling lets go of rows whose items are still building.
        function test_scrollingThroughAListStillBuilding() {
            var page = createTemporaryObject(detailPageComponent, scene)
            open(["quorvel", "20004"])
            var list = null
            tryVerify(function() {
                list = shownList(page)
                return list !== null && list.count > 0
            })
            for (var round = 0; round < 3; ++round) {
                list.positionViewAtBeginning()
                wait(0)
                list.positionViewAtEnd()
                wait(0)
            }
            open(["zv", "20001"])
            wait(30)
        }

        // The message centre goes (another page of the main view) while its
        // session pages still build: as soon as the shown list has rows.
        function test_leavingWhilePagesBuild_data() {
            var rows = []
            for (var i = 0; i < sessions.length; ++i)
                rows.push({ tag: sessions[i].join(" "), session: sessions[i] })
            return rows
        }

        function test_leavingWhilePagesBuild(data) {
            var page = createTemporaryObject(detailPageComponent, scene)
            verify(page !== null)
            open(data.session)
            tryVerify(function() {
                var list = shownList(page)
                return list !== null && list.count > 0
            })
        }
    }
}
