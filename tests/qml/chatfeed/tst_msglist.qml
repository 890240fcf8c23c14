import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/MsgList"

// The chat feed: rows load the view their qmlUrl names, new rows follow the
// end while the user is at the bottom, and otherwise a pill counts them.
TestCase {
    id: testCase

    name: "MsgList"
    when: windowShown

    // A message-list model as the room logic keeps it: one-line rows.
    Component {
        id: modelComponent

        ListModel {
            signal sigadd()

            function add(text) {
                append({ qmlUrl: "qrc:/qml/ChatRoom/MsgList/PureTextMsg.qml",
                         itemData: { textStr: text, textColor: "#FFE8E8E9", textFontSize: 14 },
                         nicknameTaillight: "" })
                sigadd()
            }

            function addRows(count) {
                for (var i = 0; i < count; ++i)
                    add("row " + i)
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

    function createList(rows) {
        var model = createTemporaryObject(modelComponent, testCase)
        model.addRows(rows)
        var list = createTemporaryObject(listComponent, testCase.parent, { listViewModel: model })
        verify(list !== null)
        list.listview.forceLayout()
        // Lets the list count once for its first layout.
        wait(0)
        return list
    }

    function pill(list) {
        return findChild(list, "readMore")
    }

    // The view moves to a new current row in a short animation.
    function waitForTheEnd(list) {
        var view = list.listview
        tryVerify(function() {
            return view.atYEnd && !view.moving
        }, 2000, "the view reaches its end")
    }

    // The user flicks to the top and the flick ends there.
    function readOlderRows(list) {
        var view = list.listview
        view.flickStarted()
        view.positionViewAtBeginning()
        view.flickEnded()
        verify(!view.proIsBottom)
    }

    function test_rowsShowTheirKindView() {
        var list = createList(3)
        var view = list.listview
        var first = view.itemAtIndex(0)
        verify(first !== null)
        compare(String(first.source), "qrc:/qml/ChatRoom/MsgList/PureTextMsg.qml")
        compare(first.status, Loader.Ready)
        compare(findChild(first.item, "text").text, "row 0")
        compare(first.proMaxWidth, 400)
        compare(first.proListViewModel, list.listViewModel)
    }

    function test_itemMaxWidth_data() {
        return [
            { tag: "narrow list", width: 500, max: 400 },
            { tag: "wide list", width: 1000, max: 625 },
            { tag: "exactly 725", width: 725, max: 625 }
        ]
    }

    function test_itemMaxWidth(data) {
        var list = createList(1)
        list.width = data.width
        compare(list.itemMaxWidth, data.max)
        compare(list.listview.itemAtIndex(0).proMaxWidth, data.max)
    }

    function test_fixedItemMaxWidth() {
        var list = createList(1)
        list.itemMaxWidth = 407
        list.width = 1000
        compare(list.listview.itemAtIndex(0).proMaxWidth, 407)
    }

    function test_followsTheNewestRowAtTheBottom() {
        var list = createList(30)
        list.listViewModel.add("newest")
        waitForTheEnd(list)
        compare(list.listview.currentIndex, 30)
        compare(list.listview.proUnread, 0)
        compare(pill(list).visible, false)
    }

    function test_countsUnreadRowsWhileReadingOlderOnes_data() {
        return [
            { tag: "one", added: 1, text: "1条消息" },
            { tag: "99", added: 99, text: "99条消息" },
            { tag: "150", added: 150, text: "99+条消息" }
        ]
    }

    function test_countsUnreadRowsWhileReadingOlderOnes(data) {
        var list = createList(30)
        readOlderRows(list)
        var contentY = list.listview.contentY
        list.listViewModel.addRows(data.added)
        compare(list.listview.proUnread, data.added)
        compare(pill(list).visible, true)
        compare(findChild(list, "readMoreText").text, data.text)
        // The view stays where the user reads.
        compare(list.listview.contentY, contentY)
    }

    function test_scrollingDownLowersTheCount() {
        var list = createList(30)
        var view = list.listview
        readOlderRows(list)
        list.listViewModel.addRows(5)
        compare(view.proUnread, 5)
        // Down to where 2 rows are left below.
        view.positionViewAtIndex(view.count - 3, ListView.End)
        tryCompare(view, "proUnread", 2)
        compare(view.proCurrentIndex, view.count - 2)
        compare(pill(list).visible, true)
        // A position change without a flick leaves proIsBottom alone.
        compare(view.proIsBottom, false)
        // Up again: the count does not rise.
        view.positionViewAtIndex(10, ListView.End)
        tryCompare(view, "proCurrentIndex", 11)
        compare(view.proUnread, 2)
        view.positionViewAtEnd()
        tryCompare(view, "proUnread", 0)
        compare(view.proCurrentIndex, view.count)
        compare(pill(list).visible, false)
        compare(view.proIsBottom, false)
    }

    function test_theEndOfAFlickDecides_data() {
        return [
            { tag: "at the end", end: true, bottom: true },
            { tag: "above the end", end: false, bottom: false }
        ]
    }

    function test_theEndOfAFlickDecides(data) {
        var list = createList(30)
        var view = list.listview
        view.flickStarted()
        compare(view.proIsBottom, false)
        if (data.end)
            view.positionViewAtEnd()
        else
            view.positionViewAtIndex(10, ListView.Beginning)
        view.flickEnded()
        compare(view.proIsBottom, data.bottom)
    }

    function test_aPositionInTheLastGap_data() {
        return [
            { tag: "a row one spacing further", row: 20, below: 21 },
            { tag: "nothing further: the end", row: 33, below: 34 }
        ]
    }

    function test_aPositionInTheLastGap(data) {
        var list = createList(30)
        var view = list.listview
        readOlderRows(list)
        list.listViewModel.addRows(4)
        // The bottom edge exactly at the start of the gap after the row.
        view.positionViewAtIndex(data.row, ListView.End)
        view.forceLayout()
        var row = view.itemAtIndex(data.row)
        view.contentY = row.y + row.height - view.height
        tryCompare(view, "proCurrentIndex", data.below)
        compare(pill(list).visible, data.below < view.count)
    }

    function test_hiddenRoomKeepsTheCount() {
        var list = createList(30)
        var view = list.listview
        readOlderRows(list)
        list.listViewModel.addRows(3)
        mainView.chatRoomVisible = false
        view.positionViewAtEnd()
        wait(0)
        compare(view.proUnread, 3)
        compare(pill(list).visible, true)
        mainView.chatRoomVisible = true
    }

    function test_ownMessageMovesToTheEnd() {
        var list = createList(30)
        var view = list.listview
        readOlderRows(list)
        list.listViewModel.add("someone else")
        compare(pill(list).visible, true)
        list.listViewModel.add("mine")
        RoomInputAreaQmlModel.sigMsgSended()
        compare(view.currentIndex, view.count - 1)
        waitForTheEnd(list)
        tryCompare(pill(list), "visible", false)
        compare(view.proUnread, 0)
        // Sending does not decide where new rows go.
        compare(view.proIsBottom, false)
    }

    function test_pillJumpsToTheEnd() {
        var list = createList(30)
        var view = list.listview
        readOlderRows(list)
        list.listViewModel.addRows(3)
        mouseClick(pill(list))
        compare(view.proIsBottom, true)
        compare(view.proUnread, 0)
        compare(pill(list).visible, false)
        waitForTheEnd(list)
        // New rows follow the end again.
        list.listViewModel.add("newest")
        waitForTheEnd(list)
    }

    function test_roomUpdateResets() {
        var list = createList(30)
        var view = list.listview
        readOlderRows(list)
        list.listViewModel.addRows(3)
        mainView.roomUpdate()
        compare(view.proIsBottom, true)
        compare(view.proUnread, 0)
        compare(pill(list).visible, false)
    }

    function test_topMargin() {
        var list = createList(3)
        list.topMarin = 40
        compare(list.listview.y, 40)
        compare(list.listview.height, list.height - 40)
    }
}
