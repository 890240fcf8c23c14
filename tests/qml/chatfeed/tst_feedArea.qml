import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"

// The right column's feed area shows the room's messages (normalMsgModel):
// it opens on the newest ones and follows rows the room logic appends.
TestCase {
    id: testCase

    name: "FeedArea"
    when: windowShown

    Component {
        id: areaComponent

        RoomMsgFlowArea {
            width: 855
            height: 400
        }
    }

    function init() {
        mainView.chatRoomVisible = true
    }

    function createArea() {
        var area = createTemporaryObject(areaComponent, testCase.parent)
        verify(area !== null)
        var list = findChild(area, "allMsgList")
        verify(list !== null, "the area holds the feed list")
        return list
    }

    // The text line some row of the view shows with exactly this text.
    function rowShowing(view, text) {
        for (var i = 0; i < view.contentItem.children.length; ++i) {
            var loader = view.contentItem.children[i]
            var line = loader.item ? findChild(loader.item, "text") : null
            if (line && line.text === text)
                return line
        }
        return null
    }

    function appendRows(count, prefix) {
        for (var i = 0; i < count; ++i)
            normalMsgModel.appendPureText(prefix + i, "#FFE8E8E9")
    }

    function test_showsTheRoomsMessages() {
        var list = createArea()
        verify(list.listViewModel === normalMsgModel, "fed by the room's all-messages model")
        tryCompare(list.listview, "count", normalMsgModel.rowCount())
        verify(list.width > 0 && list.height > 0, "the feed takes the area")
    }

    // Rows already there when the area is made (a busy room) or appended
    // while it is shown: the newest is on screen, at the bottom.
    function test_newestRowIsShown_data() {
        return [
            { tag: "appended while shown", before: 0, after: 1 },
            { tag: "appended to a long feed", before: 0, after: 30 },
            { tag: "already there when opened", before: 30, after: 0 },
        ]
    }

    function test_newestRowIsShown(data) {
        var prefix = "feed " + data.tag + " "
        appendRows(data.before, prefix)
        var list = createArea()
        var view = list.listview
        tryCompare(view, "count", normalMsgModel.rowCount())
        appendRows(data.after, prefix + "new ")
        var newest = data.after > 0 ? prefix + "new " + (data.after - 1) : prefix + (data.before - 1)
        tryCompare(view, "count", normalMsgModel.rowCount())
        tryVerify(function() { return rowShowing(view, newest) !== null }, 20000, "the newest row is made")
        tryVerify(function() { return view.atYEnd && !view.moving }, 20000, "the feed is at its end")
        var line = rowShowing(view, newest)
        var bottom = line.mapToItem(view, 0, line.height).y
        verify(bottom <= view.height && bottom > 0, "the newest row is within the visible part")
    }
}
