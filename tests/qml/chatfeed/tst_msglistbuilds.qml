import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/MsgList"

// A feed that follows its end builds each new row once, however fast rows
// come: moving to the end makes the row in view, never first out of it.
TestCase {
    id: testCase

    name: "MsgListBuilds"
    when: windowShown

    Component {
        id: modelComponent

        ListModel {
            signal sigadd()

            function add(n) {
                append({ qmlUrl: Qt.resolvedUrl("CountedRow.qml"), itemData: { n: n }, nicknameTaillight: "" })
                sigadd()
            }
        }
    }

    Component {
        id: listComponent

        MsgList {
            width: 500
            height: 300
        }
    }

    function init() {
        fakeCallLog.clear()
        mainView.chatRoomVisible = true
    }

    function test_eachRowBuiltOnce_data() {
        return [
            { tag: "one at a time", rows: 40, batch: 1 },
            { tag: "bursts", rows: 60, batch: 5 }
        ]
    }

    function test_eachRowBuiltOnce(data) {
        var model = createTemporaryObject(modelComponent, testCase)
        var list = createTemporaryObject(listComponent, testCase.parent, { listViewModel: model })
        var view = list.listview
        for (var i = 0; i < data.rows; i += data.batch) {
            for (var j = i; j < i + data.batch; ++j)
                model.add(j)
            view.forceLayout()
            // Rows keep coming while any move would still be under way.
            wait(20)
        }
        tryVerify(function() { return view.atYEnd && !view.moving }, 20000, "the feed reaches its end")
        compare(view.currentIndex, data.rows - 1)
        var built = fakeCallLog.callsOf("row", "built")
        var counts = {}
        for (var k = 0; k < built.length; ++k) {
            var n = built[k].args[0]
            counts[n] = (counts[n] || 0) + 1
            verify(counts[n] === 1, "row " + n + " is built once")
        }
        verify(counts[data.rows - 1] === 1, "the newest row is built")
    }
}
