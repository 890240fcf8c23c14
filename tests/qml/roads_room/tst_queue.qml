import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"
import "Road.js" as Road

// The queue roads: the play area's "麦序" tab lists the first queue, whose
// tab counts its users ("老板麦序(3)"); "清空" empties it, the count and the
// clear button go; the empty queue shows no clear button; a host's agree,
// refuse and put-on-top change the queue, as the room's speak mode offers
// them ("同意" in normal mode, "置顶" in free mode, set in the room settings).
TestCase {
    id: testCase

    name: "QueueRoads"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: pageComponent

        HvlChatRoom {
        }
    }

    property var savedRows: []

    function queue(index) {
        return WaitListQmlModel.waitListModels[index]
    }

    function initTestCase() {
        for (var i = 0; i < queue(0).count; ++i)
            savedRows.push(queue(0).get(i))
    }

    function init() {
        // Every case starts from the sample queue.
        queue(0).clearRows()
        for (var i = 0; i < savedRows.length; ++i)
            queue(0).insert(i, savedRows[i])
        // Free mode: the owner puts queued users on top.
        speakTypeModel.speakType = 2
        fakeCallLog.clear()
        mainView.chatRoomVisible = true
        WaitListQmlModel.cleanBtnVisible = true
    }

    // Opens the play area's queue tab and returns the page.
    function openQueues() {
        var page = createTemporaryObject(pageComponent, testCase.parent)
        verify(page !== null)
        var tab = null
        // The tab bar is laid out once the page has its size.
        tryVerify(function() { return Road.settled(testCase, tab = Road.visibleNamed(page, "queueTab"), page) }, 20000)
        mouseClick(tab)
        // The play area's pages slide to the queues.
        var pages = Road.allNamed(page, "playPages")[0]
        compare(pages.currentIndex, 1)
        tryVerify(function() {
            var view = pages.contentItem
            return Math.abs(view.contentX - view.originX - view.width) < 0.5
        })
        return page
    }

    function names(list) {
        var found = Road.allNamed(list, "nickName")
        found.sort(function(a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        return found.map(function(item) { return item.text })
    }

    // One walk, as the host would: the queue shows, a user goes to the top,
    // one is refused, the rest are cleared.
    function test_queueRoad() {
        var page = openQueues()
        var tab = Road.allNamed(page, "queueTab0")[0]
        var list = Road.allNamed(page, "queueList0")[0]
        var clear = Road.allNamed(page, "clearButton")[0]
        tryCompare(tab, "buttonText", "老板麦序(3)")
        tryVerify(function() { return Road.shown(list) && names(list).length === 3 })
        compare(names(list), ["星星不眨眼", "夜听主播", "路过的风"])
        verify(Road.shown(clear))

        // "置顶" on the last user.
        var tops = Road.allNamed(list, "topButton")
        tops.sort(function(a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        mouseClick(tops[2])
        compare(fakeCallLog.lastArgs("WaitListQmlModel", "onBtnClicked"), [2, 1, "30003"])
        tryVerify(function() { return names(list)[0] === "路过的风" })
        compare(names(list), ["路过的风", "星星不眨眼", "夜听主播"])

        // "拒绝" on the first user.
        var refuses = Road.allNamed(list, "refuseButton")
        refuses.sort(function(a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        mouseClick(refuses[0])
        compare(fakeCallLog.lastArgs("WaitListQmlModel", "onBtnClicked"), [1, 1, "30003"])
        tryCompare(tab, "buttonText", "老板麦序(2)")
        compare(names(list), ["星星不眨眼", "夜听主播"])

        // "清空".
        mouseClick(clear)
        compare(fakeCallLog.lastArgs("WaitListQmlModel", "onClear"), [1])
        compare(list.listCount, 0)
        compare(tab.buttonText, "老板麦序")
        verify(!Road.shown(clear))
    }

    function test_emptyQueueHasNoClearButton() {
        var page = openQueues()
        var clear = Road.allNamed(page, "clearButton")[0]
        mouseClick(Road.allNamed(page, "queueTab1")[0])
        var list = Road.allNamed(page, "queueList1")[0]
        tryVerify(function() { return Road.shown(list) })
        compare(list.listCount, 0)
        compare(Road.allNamed(page, "queueTab1")[0].buttonText, "大神麦序")
        verify(!Road.shown(clear))
    }

    function sortedByY(items) {
        items.sort(function(a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        return items
    }

    // The room settings' speak mode decides the host's buttons; "同意"
    // takes the user up from the queue.
    function test_speakModeDecidesTheButtons_data() {
        return [{ tag: "normal mode", speakType: 1, agree: true, top: false },
                { tag: "free mode", speakType: 2, agree: false, top: true }]
    }

    function test_speakModeDecidesTheButtons(data) {
        var page = openQueues()
        speakTypeModel.speakType = data.speakType
        compare(WaitListQmlModel.personalSpeakType, data.speakType)
        var list = Road.allNamed(page, "queueList0")[0]
        tryVerify(function() { return Road.shown(list) && names(list).length === 3 })
        var agrees = sortedByY(Road.allNamed(list, "agreeButton"))
        compare(agrees.map(Road.shown), [data.agree, data.agree, data.agree])
        // The first user's "置顶" keeps its place but cannot be seen.
        var tops = sortedByY(Road.allNamed(list, "topButton"))
        compare(tops.map(Road.shown), [data.top, data.top, data.top])
        if (!data.agree)
            return
        mouseClick(agrees[1])
        compare(fakeCallLog.lastArgs("WaitListQmlModel", "onBtnClicked"), [0, 1, "30002"])
        tryCompare(Road.allNamed(page, "queueTab0")[0], "buttonText", "老板麦序(2)")
        compare(names(list), ["星星不眨眼", "路过的风"])
    }
}
