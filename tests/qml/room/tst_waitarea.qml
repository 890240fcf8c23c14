import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/LeftArea"

// The microphone queues: tab texts with their counts, the clear button and
// the host's mic control. The fake's bosses' queue (tab 0, seat type 1)
// holds three users; the companions' queue (tab 1, seat type 2) is empty.
TestCase {
    id: testCase

    name: "WaitArea"
    when: windowShown
    width: 410
    height: 400

    Component {
        id: areaComponent

        WaitArea {
            width: 410
            height: 400
        }
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found, "no " + name)
        return found
    }

    function createArea() {
        var area = createTemporaryObject(areaComponent, testCase.parent)
        verify(area)
        return area
    }

    function init() {
        fakeCallLog.clear()
        WaitListQmlModel.cleanBtnVisible = true
        WaitListQmlModel.godMicBtn = 2
        WaitListQmlModel.isDispatchRoom = true
        WaitListQmlModel.isHost = true
        WaitListQmlModel.controlMicChecked = false
    }

    function test_tabTexts_data() {
        return [
            { tag: "queue with users", index: 0, text: "老板麦序(3)" },
            { tag: "empty queue has no (0)", index: 1, text: "大神麦序" }
        ]
    }

    function test_tabTexts(data) {
        var area = createArea()
        tryCompare(child(area, "queueTab" + data.index), "buttonText", data.text)
    }

    function test_tabsShowTheirQueue() {
        var area = createArea()
        var pages = child(area, "queuePages")
        verify(child(area, "queueTab0").checked)
        compare(area.currentType, 0)
        mouseClick(child(area, "queueTab1"))
        compare(pages.currentIndex, 1)
        compare(area.currentType, 2)
        verify(!child(area, "queueTab0").checked)
        compare(pages.currentItem.listType, 2)
        mouseClick(child(area, "queueTab0"))
        compare(pages.currentIndex, 0)
        compare(area.currentType, 1)
        compare(pages.currentItem.listType, 1)
    }

    // The checked tab's list shows, whatever the page view does with its
    // index while the lists are added (it may make the last one current).
    function test_pageFollowsTheCheckedTab() {
        var area = createArea()
        var pages = child(area, "queuePages")
        compare(pages.currentIndex, 0)
        pages.currentIndex = 1
        compare(pages.currentIndex, 0)
        verify(child(area, "clearButton").visible)
        mouseClick(child(area, "queueTab1"))
        pages.currentIndex = 0
        compare(pages.currentIndex, 1)
    }

    function test_clearButton_data() {
        return [
            { tag: "queue with users", tab: 0, allowed: true, shown: true },
            { tag: "empty queue", tab: 1, allowed: true, shown: false },
            { tag: "not allowed", tab: 0, allowed: false, shown: false }
        ]
    }

    function test_clearButton(data) {
        WaitListQmlModel.cleanBtnVisible = data.allowed
        var area = createArea()
        mouseClick(child(area, "queueTab" + data.tab))
        var button = child(area, "clearButton")
        tryCompare(button, "visible", data.shown)
        if (!data.shown)
            return
        mouseClick(button)
        compare(fakeCallLog.lastArgs("WaitListQmlModel", "onClear"), [1])
    }

    function test_micControl_data() {
        return [
            { tag: "host of a dispatch room, companions", tab: 1, dispatch: true, host: true, shown: true },
            { tag: "bosses' queue", tab: 0, dispatch: true, host: true, shown: false },
            { tag: "not a dispatch room", tab: 1, dispatch: false, host: true, shown: false },
            { tag: "not the host", tab: 1, dispatch: true, host: false, shown: false }
        ]
    }

    function test_micControl(data) {
        WaitListQmlModel.isDispatchRoom = data.dispatch
        WaitListQmlModel.isHost = data.host
        var area = createArea()
        var row = child(area, "micControl")
        // Nothing clicked yet: no current type.
        verify(!row.visible)
        mouseClick(child(area, "queueTab" + data.tab))
        compare(row.visible, data.shown)
        compare(child(area, "micSwitch").enabled, data.dispatch && data.host)
        compare(String(child(area, "micLabel").color), data.dispatch && data.host ? "#ffffff" : "#747578")
    }

    function test_micSwitch() {
        var area = createArea()
        mouseClick(child(area, "queueTab1"))
        var micSwitch = child(area, "micSwitch")
        compare(micSwitch.backImageNormal, "qrc:/resource/checkbox/switch_off.png")
        mouseClick(micSwitch)
        compare(fakeCallLog.countOf("WaitListQmlModel", "setMicControlState"), 1)
        WaitListQmlModel.controlMicChecked = true
        compare(micSwitch.backImageNormal, "qrc:/resource/checkbox/switch_on.png")
    }
}
