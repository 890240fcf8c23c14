import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/Common"

// Motion that nobody sees is stopped: a hidden carousel does not turn and a
// hidden scroller does not run, and both go on once shown again.
Item {
    id: scene
    width: 400
    height: 200

    Item {
        id: holder
        width: 300
        height: 100

        BannerView {
            id: banner
            width: 300
            height: 100
            model: 3
            delegate: Rectangle {
                width: 300
                height: 100
                color: "#333333"
            }
        }

        Scroller {
            id: scroller
            objectName: "scroller"
            y: 20
            width: 50
            height: 20
            content: Component {
                Text {
                    text: "一行比滚动区宽得多的文字，要滚动才看得全"
                }
            }
        }
    }

    TestCase {
        name: "HiddenMotion"
        when: windowShown

        // The animation is the scroller's only one; read through its effect.
        function scrollerRow() {
            var row = findChild(scroller, "row")
            verify(row !== null)
            return row
        }

        // It moves, however long a loaded machine takes to show it.
        function scrollerRuns(message) {
            var row = scrollerRow()
            var x = row.x
            tryVerify(function() { return row.x !== x }, 20000, message)
        }

        function scrollerStill() {
            var row = scrollerRow()
            var x = row.x
            wait(150)
            return row.x === x
        }

        function init() {
            holder.visible = true
            banner.visible = true
            scroller.visible = true
        }

        function test_hidden_data() {
            return [
                { tag: "the items hidden", hide: "items" },
                { tag: "their parent hidden", hide: "parent" }
            ]
        }

        function test_hidden(data) {
            var timer = findChild(banner, "turnTimer")
            verify(timer.running, "a shown carousel of three pages turns")
            verify(scroller.overflowing)
            scrollerRuns("a shown scroller runs")
            if (data.hide === "items") {
                banner.visible = false
                scroller.visible = false
            } else {
                holder.visible = false
            }
            verify(!timer.running)
            verify(scrollerStill())
            holder.visible = true
            banner.visible = true
            scroller.visible = true
            verify(timer.running)
            scrollerRuns("it runs again once shown")
        }
    }
}
