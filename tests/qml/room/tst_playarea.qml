import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/LeftArea"

// The play area: its tabs and pages, the queue tab's dot, and the helper
// feed popping out into a window of its own and coming back.
TestCase {
    id: testCase

    name: "PlayArea"
    when: windowShown
    width: 425
    height: 300

    Component {
        id: areaComponent

        RoomPlayArea {
            width: 425
            height: 300
        }
    }

    Component {
        id: helperComponent

        RoomHelper {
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
        RoomHelperModel.show = false
        RoomHelperModel.topState = false
        RoomHelperModel.currentalpha = 90
        RoomTitileBarQmlModel.onlineNum = 128
    }

    // Tabs

    function test_tabsSwitchPages_data() {
        return [
            { tag: "helper", tab: "helperTab", page: 0, resets: 0 },
            { tag: "queue", tab: "queueTab", page: 1, resets: 0 },
            { tag: "online", tab: "onlineTab", page: 2, resets: 1 }
        ]
    }

    function test_tabsSwitchPages(data) {
        var area = createArea()
        // Start elsewhere, so the helper tab is a change too.
        child(area, "playTabs").currentIndex = data.page === 1 ? 2 : 1
        fakeCallLog.clear()
        mouseClick(child(area, data.tab))
        compare(child(area, "playPages").currentIndex, data.page)
        compare(child(area, "playTabs").currentIndex, data.page)
        compare(fakeCallLog.countOf("OnlineListQmlModel", "ResetList"), data.resets)
    }

    function test_tabTexts() {
        var area = createArea()
        compare(child(area, "helperTab").buttonText, "房间助手")
        compare(child(area, "queueTab").buttonText, "麦序")
        compare(child(area, "onlineTab").buttonText, "在线: 128")
        RoomTitileBarQmlModel.onlineNum = 7
        compare(child(area, "onlineTab").buttonText, "在线: 7")
    }

    function test_onlineTabScrollsToTop() {
        var area = createArea()
        area.height = 120
        var tabs = child(area, "playTabs")
        tabs.currentIndex = 2
        var list = child(area, "onlineList").listview
        verify(list.contentHeight > list.height)
        list.contentY = list.contentHeight - list.height
        tabs.currentIndex = 0
        fakeCallLog.clear()
        mouseClick(child(area, "onlineTab"))
        compare(fakeCallLog.countOf("OnlineListQmlModel", "ResetList"), 1)
        compare(list.contentY, list.originY)
    }

    function test_queueDot_data() {
        return [
            { tag: "helper shown", tab: 0, lit: true },
            { tag: "queue shown", tab: 1, lit: false },
            { tag: "online shown", tab: 2, lit: true }
        ]
    }

    function test_queueDot(data) {
        var area = createArea()
        var dot = child(area, "queueDot")
        verify(!dot.visible)
        child(area, "playTabs").currentIndex = data.tab
        WaitListQmlModel.sigUserAdd()
        compare(dot.visible, data.lit)
        // Opening the queue clears it.
        mouseClick(child(area, "queueTab"))
        verify(!dot.visible)
    }

    // Helper window

    function test_popOutAndBack() {
        var area = createArea()
        var popOut = child(area, "popOutButton")
        var feed = child(area, "helperFeed")
        compare(area.helper, null)
        verify(popOut.visible)
        verify(feed.visible)

        mouseClick(popOut)
        var window = area.helper
        verify(window)
        tryCompare(window, "visible", true)
        verify(!popOut.visible)
        verify(!feed.visible)

        // Closing brings the feed back into the tab.
        mouseClick(findChild(window.contentItem, "closeButton"))
        tryCompare(window, "visible", false)
        verify(popOut.visible)
        verify(feed.visible)

        // Popped out again: the same window.
        mouseClick(popOut)
        compare(area.helper, window)
        tryCompare(window, "visible", true)
        window.close()
    }

    function test_roomUpdate_data() {
        return [
            { tag: "helper kept out", show: true, opens: true },
            { tag: "helper kept in", show: false, opens: false }
        ]
    }

    function test_roomUpdate(data) {
        var area = createArea()
        child(area, "playTabs").currentIndex = 2
        RoomHelperModel.show = data.show
        mainView.roomUpdate()
        compare(child(area, "playTabs").currentIndex, 0)
        compare(!!area.helper && area.helper.visible, data.opens)
        compare(child(area, "popOutButton").visible, !data.opens)
        compare(child(area, "helperFeed").visible, !data.opens)
        if (area.helper)
            area.helper.close()
    }

    function test_helperGoesWithTheArea() {
        var area = areaComponent.createObject(testCase.parent)
        mouseClick(child(area, "popOutButton"))
        var window = area.helper
        tryCompare(window, "visible", true)
        var gone = false
        window.Component.destruction.connect(function() { gone = true })
        area.destroy()
        tryVerify(function() { return gone })
    }

    // The window itself

    function test_helperWindow() {
        var window = createTemporaryObject(helperComponent, null)
        compare(window.width, 425)
        compare(window.minimumWidth, 425)
        compare(window.maximumWidth, 425)
        compare(window.height, 760)
        compare(window.minimumHeight, 300)
        compare(window.maximumHeight, 1000)
        compare(window.borderWidth, 5)
        compare(window.title, "房间助手")
        compare(window.titleBar, findChild(window.contentItem, "helperHeader"))
        compare(findChild(window.contentItem, "helperHeader").color, Qt.rgba(24 / 255, 25 / 255, 31 / 255, 0.9))
        RoomHelperModel.currentalpha = 40
        compare(findChild(window.contentItem, "helperBody").color, Qt.rgba(24 / 255, 25 / 255, 31 / 255, 0.4))
        window.show()

        mouseClick(findChild(window.contentItem, "settingButton"))
        compare(fakeCallLog.countOf("RoomHelperModel", "OnSettingBtnClicked"), 1)

        mainView.chatRoomDestoryed()
        tryCompare(window, "visible", false)
    }

    function test_pin_data() {
        return [
            { tag: "not pinned at first", topState: false },
            { tag: "pinned at first", topState: true }
        ]
    }

    function test_pin(data) {
        RoomHelperModel.topState = data.topState
        var window = createTemporaryObject(helperComponent, null)
        var pin = findChild(window.contentItem, "pinButton")
        compare(pin.checked, data.topState)
        compare(!!(window.flags & Qt.WindowStaysOnTopHint), data.topState)
        window.show()
        tryCompare(window, "visible", true)
        mouseClick(pin)
        compare(!!(window.flags & Qt.WindowStaysOnTopHint), !data.topState)
        // The frame stays the window's own.
        verify(window.flags & Qt.FramelessWindowHint)
        window.close()
    }
}
