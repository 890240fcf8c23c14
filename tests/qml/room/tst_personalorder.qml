import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"

// Personal-room dispatch: the talent rows and their orders, and the order
// reminder's countdown, accept and refuse.
TestCase {
    id: testCase

    name: "PersonalOrder"
    when: windowShown

    readonly property string longName: "一个非常非常非常非常非常长的达人昵称"

    Component {
        id: talenter

        TalenterItem {
            proUid: "10086"
            proNickName: "晚风"
            proLabelId: 3
            proCount: 28
        }
    }

    Component {
        id: talentArea

        PersonalTalenterArea {}
    }

    Component {
        id: reminder

        PersonalReceiveOrder {}
    }

    function init() {
        fakeCallLog.clear()
        personalRoomOrderListModel.gTime = 900
        personalRoomOrderListModel.gNick = "夜航船"
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function createReminder() {
        var window = createTemporaryObject(reminder, testCase)
        verify(window !== null)
        return window
    }

    function test_orderATalent() {
        var row = createTemporaryObject(talenter, testCase.parent)
        waitForRendering(row)
        mouseClick(child(row, "payButton"))
        compare(fakeCallLog.lastArgs("personalRoomOrderListModel", "onPayOrder"), ["10086", 3])
    }

    function test_talentNameElides_data() {
        return [
            { tag: "short", name: "晚风", cut: false },
            { tag: "over 151 px", name: longName, cut: true }
        ]
    }

    function test_talentNameElides(data) {
        var row = createTemporaryObject(talenter, testCase, { proNickName: data.name })
        var name = child(row, "nameText")
        compare(name.truncated, data.cut)
        verify(name.width <= 151)
        compare(name.parent.spacing, data.cut ? -10 : 4)
    }

    function test_talentListRows() {
        var area = createTemporaryObject(talentArea, testCase)
        area.showAndActive()
        var list = child(area, "talentList")
        tryCompare(list, "count", personalRoomOrderListModel.count)
        tryVerify(function () { return list.itemAtIndex(0) !== null })
        var first = list.itemAtIndex(0)
        var talent = personalRoomOrderListModel.get(0)
        compare(first.proUid, talent.uid)
        compare(first.proLabelId, talent.labelId)
        compare(first.proCount, talent.orderCount)
        area.hide()
    }

    function test_timeText_data() {
        return [
            { tag: "15 minutes", s: 900, text: "15:00" },
            { tag: "hours dropped", s: 3600, text: "00:00" },
            { tag: "minutes and seconds", s: 61, text: "01:01" },
            { tag: "zero", s: 0, text: "00:00" },
            { tag: "negative", s: -1, text: "" }
        ]
    }

    function test_timeText(data) {
        compare(createReminder().sec_to_time(data.s), data.text)
    }

    // A time of 0 or 1 ends on the first tick and never counts below 0.
    function test_countdown_data() {
        return [
            { tag: "900", time: 900, remain: 899, text: "接单14:59", enabled: true, running: true },
            { tag: "1", time: 1, remain: 0, text: "接单", enabled: false, running: false },
            { tag: "0", time: 0, remain: 0, text: "接单", enabled: false, running: false }
        ]
    }

    function test_countdown(data) {
        personalRoomOrderListModel.gTime = data.time
        var window = createReminder()
        var accept = child(window, "acceptButton")
        compare(accept.textStr, "接单15:00")
        window.timerStart()
        compare(window.visible, true)
        tryCompare(accept, "textStr", data.text)
        compare(window.proRemainTime, data.remain)
        compare(accept.enabled, data.enabled)
        compare(child(window, "countdown").running, data.running)
    }

    function test_acceptReceivesTheOrder() {
        var window = createReminder()
        window.timerStart()
        var accept = child(window, "acceptButton")
        tryCompare(accept, "textStr", "接单14:59")
        mouseClick(accept)
        compare(fakeCallLog.countOf("personalRoomOrderListModel", "onReceiveOrder"), 1)
        compare(window.visible, false)
    }

    function test_refuse_data() {
        return [
            { tag: "while counting", time: 900, calls: 1 },
            { tag: "after the end", time: 1, calls: 0 }
        ]
    }

    function test_refuse(data) {
        personalRoomOrderListModel.gTime = data.time
        var window = createReminder()
        window.timerStart()
        var accept = child(window, "acceptButton")
        tryVerify(function () { return accept.textStr !== "接单15:00" })
        mouseClick(child(window, "refuseButton"))
        compare(fakeCallLog.countOf("personalRoomOrderListModel", "onRefuseOrder"), data.calls)
        compare(window.visible, false)
    }

    function test_secondCardRestartsTheCount_data() {
        return [
            { tag: "while counting", first: 900 },
            { tag: "after the end", first: 1 }
        ]
    }

    function test_secondCardRestartsTheCount(data) {
        personalRoomOrderListModel.gTime = data.first
        var window = createReminder()
        window.timerStart()
        var accept = child(window, "acceptButton")
        tryVerify(function () { return accept.textStr !== "接单15:00" })
        personalRoomOrderListModel.gTime = 300
        window.timerStart()
        tryCompare(accept, "textStr", "接单04:59")
        compare(accept.enabled, true)
        compare(child(window, "countdown").running, true)
        window.hide()
    }

    function test_customerNameElides_data() {
        return [
            { tag: "short", name: "夜航船", cut: false },
            { tag: "over 151 px", name: longName, cut: true }
        ]
    }

    function test_customerNameElides(data) {
        personalRoomOrderListModel.gNick = data.name
        var name = child(createReminder(), "customerName")
        compare(name.truncated, data.cut)
        verify(name.width <= 151)
    }
}
