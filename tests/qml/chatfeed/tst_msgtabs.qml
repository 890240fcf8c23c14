import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"

// The message tabs: each tab shows its model in a list made anew on every
// switch and opened on the newest rows; a room update returns to the first
// tab; room managers get a right-click menu below the tab bar, and right
// clicks still reach the rows. The notice and record pop-ups of the right
// column show the announcement and the saved recording's folder link.
TestCase {
    id: testCase

    name: "MessageTabs"
    width: 1000
    height: 700
    when: windowShown

    // Sized by a layout, as in the right column: the area gets its size
    // after it is made.
    Component {
        id: areaComponent

        ColumnLayout {
            property alias area: flowArea

            width: 855
            height: 660
            spacing: 0

            RoomMsgFlowArea {
                id: flowArea

                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 160
            }
        }
    }

    Component {
        id: noticeComponent

        RoomNoticeArea {
        }
    }

    Component {
        id: recordComponent

        RoomRecordArea {
        }
    }

    function init() {
        fakeCallLog.clear()
        mainView.chatRoomVisible = true
        RoomMsgAreaQmlModel.hasPermission = false
        RoomMsgAreaQmlModel.allUserSilent = false
        RoomNoticeAreaQmlModel.title = "房间公告"
        RoomNoticeAreaQmlModel.notice = "欢迎"
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function createArea() {
        var host = createTemporaryObject(areaComponent, testCase.parent)
        verify(host !== null)
        var area = host.area
        // The tab bar has laid its tabs out.
        var last = child(area, "tab2")
        tryVerify(function() { return last.x > 0 })
        return area
    }

    function shownList(area) {
        var stack = child(area, "stack")
        compare(stack.depth, 1, "one list at a time")
        return stack.currentItem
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

    // The list takes the area below the tab bar, its line and 16 pixels,
    // less 16 at the left and bottom and 5 at the right.
    function verifyListPlace(area, list) {
        var topLeft = list.mapToItem(area, 0, 0)
        compare(topLeft.x, 16)
        compare(topLeft.y, 60 + 1 + 16)
        compare(topLeft.x + list.width, area.width - 5)
        compare(topLeft.y + list.height, area.height - 16)
    }

    function menuOf(area) {
        return child(area, "menu")
    }

    // --- tabs ---

    function test_tabs() {
        var area = createArea()
        var names = []
        for (var i = 0; i < 3; ++i) {
            var tab = child(area, "tab" + i)
            names.push(tab.buttonText)
            compare(tab.width, 86)
            compare(tab.height, 45)
        }
        compare(names, ["全屏消息", "打赏消息", "聊天消息"])
        compare(child(area, "bar").height, 60)
        compare(child(area, "bar").currentIndex, 0)
        verifyListPlace(area, shownList(area))
    }

    function test_eachTabShowsItsModel_data() {
        return [
            { tag: "all messages", index: 0, list: "allMsgList", model: normalMsgModel },
            { tag: "rewards", index: 1, list: "rewardMsgList", model: rewardMsgModel },
            { tag: "chat", index: 2, list: "chatMsgList", model: historyMsgModel }
        ]
    }

    function test_eachTabShowsItsModel(data) {
        var area = createArea()
        var previous = shownList(area)
        mouseClick(child(area, "tab" + data.index))
        compare(child(area, "bar").currentIndex, data.index)
        var list = shownList(area)
        compare(list.objectName, data.list)
        verify(list.listViewModel === data.model)
        verifyListPlace(area, list)
        if (data.index !== 0)
            tryVerify(function() { return previous === null || previous.parent === null }, 20000,
                      "the previous list is gone")
        tryCompare(list.listview, "count", data.model.rowCount())
    }

    // Switching back makes the list anew, on the newest row, also for rows
    // that arrived while another tab was shown.
    function test_backToTheFirstTabShowsTheNewest() {
        var area = createArea()
        mouseClick(child(area, "tab2"))
        compare(shownList(area).objectName, "chatMsgList")
        for (var i = 0; i < 30; ++i)
            normalMsgModel.appendPureText("tabs back " + i, "#FFE8E8E9")
        mouseClick(child(area, "tab0"))
        var view = shownList(area).listview
        tryCompare(view, "count", normalMsgModel.rowCount())
        var newest = "tabs back 29"
        tryVerify(function() { return rowShowing(view, newest) !== null }, 20000, "the newest row is made")
        tryVerify(function() { return view.atYEnd && !view.moving }, 20000, "the list is at its end")
        var line = rowShowing(view, newest)
        var bottom = line.mapToItem(view, 0, line.height).y
        verify(bottom <= view.height && bottom > view.height - 100, "the newest row is at the bottom: " + bottom)
    }

    function test_roomUpdateReturnsToTheFirstTab() {
        var area = createArea()
        mouseClick(child(area, "tab1"))
        compare(shownList(area).objectName, "rewardMsgList")
        mainView.roomUpdate()
        compare(child(area, "bar").currentIndex, 0)
        compare(shownList(area).objectName, "allMsgList")
    }

    // --- the managers' menu ---

    function test_rightClick_data() {
        return [
            { tag: "manager, on the feed", permission: true, y: 300, menu: true },
            { tag: "manager, just below the tab bar", permission: true, y: 50, menu: true },
            { tag: "manager, on the tab bar", permission: true, y: 49, menu: false },
            { tag: "manager, on the tab bar's top", permission: true, y: 5, menu: false },
            { tag: "user, on the feed", permission: false, y: 300, menu: false }
        ]
    }

    function test_rightClick(data) {
        RoomMsgAreaQmlModel.hasPermission = data.permission
        var area = createArea()
        var menu = menuOf(area)
        mouseClick(area, 400, data.y, Qt.RightButton)
        if (data.menu) {
            tryCompare(menu, "opened", true)
            compare(menu.x, 400)
            compare(menu.y, data.y)
        } else {
            wait(50)
            compare(menu.visible, false)
        }
        mouseClick(area, 400, data.y, Qt.LeftButton)
    }

    // A row's area that takes right clicks but leaves the press to what lies
    // beneath it: it gets the click only when the message area passes it on.
    Component {
        id: rowProbe

        MouseArea {
            property int clicks: 0

            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onPressed: mouse.accepted = false
            onClicked: clicks += 1
        }
    }

    // The feed's rows get the right clicks, with or without the menu.
    function test_rightClickReachesTheRows_data() {
        return [
            { tag: "manager", permission: true, menu: true },
            { tag: "user", permission: false, menu: false }
        ]
    }

    function test_rightClickReachesTheRows(data) {
        RoomMsgAreaQmlModel.hasPermission = data.permission
        var area = createArea()
        var probe = createTemporaryObject(rowProbe, shownList(area))
        mouseClick(probe, probe.width / 2, probe.height / 2, Qt.RightButton)
        compare(probe.clicks, 1)
        if (data.menu)
            tryCompare(menuOf(area), "opened", true)
        else
            compare(menuOf(area).visible, false)
        menuOf(area).close()
    }

    function test_menuItems_data() {
        return [
            { tag: "clear the screen", item: "clearItem", silent: false, method: "onClearScreen" },
            { tag: "mute everyone", item: "silentItem", silent: false, method: "onSilentAllUser" },
            { tag: "lift the mute", item: "silentItem", silent: true, method: "onSilentAllUser" }
        ]
    }

    function test_menuItems(data) {
        RoomMsgAreaQmlModel.hasPermission = true
        RoomMsgAreaQmlModel.allUserSilent = data.silent
        var area = createArea()
        var menu = menuOf(area)
        mouseClick(area, 300, 200, Qt.RightButton)
        tryCompare(menu, "opened", true)
        compare(child(area, "clearItem").text, "清屏")
        compare(child(area, "silentItem").text, data.silent ? "关闭禁言" : "全员禁言")
        compare(child(area, "clearItem").height, 36)

        var item = child(area, data.item)
        mouseClick(item)
        compare(fakeCallLog.countOf("RoomMsgAreaQmlModel", data.method), 1)
        compare(fakeCallLog.count, 1, "nothing else")
        tryCompare(menu, "visible", false)
    }

    function test_menuHoveredFollowsItsItems() {
        RoomMsgAreaQmlModel.hasPermission = true
        var area = createArea()
        var menu = menuOf(area)
        mouseClick(area, 300, 200, Qt.RightButton)
        tryCompare(menu, "opened", true)
        compare(menu.menuHorverd, false)
        var item = child(area, "silentItem")
        mouseMove(item, item.width / 2, item.height / 2)
        tryCompare(menu, "menuHorverd", true)
        menu.close()
    }

    // --- the notice pop-up ---

    function test_noticeShowsTitleAndText_data() {
        return [
            { tag: "short announcement", lines: 1, scrollBar: false },
            { tag: "long announcement", lines: 40, scrollBar: true }
        ]
    }

    function test_noticeShowsTitleAndText(data) {
        var text = []
        for (var i = 0; i < data.lines; ++i)
            text.push("第" + i + "条：请文明发言")
        RoomNoticeAreaQmlModel.title = "今晚节目单"
        RoomNoticeAreaQmlModel.notice = text.join("\n")
        var notice = createTemporaryObject(noticeComponent, testCase.parent)
        notice.open()
        tryCompare(notice, "opened", true)
        compare(notice.width, 256)
        compare(notice.height, 216)
        compare(child(notice.contentItem, "title").text, "今晚节目单")
        var noticeText = child(notice.contentItem, "noticeText")
        compare(noticeText.text, text.join("\n"))
        compare(noticeText.readOnly, true)
        var view = child(notice.contentItem, "noticeView")
        compare(view.width, 256)
        compare(view.height, 164)
        var bar = child(notice.contentItem, "noticeScrollBar")
        compare(noticeText.height > 164, data.scrollBar)
        compare(bar.policy, data.scrollBar ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff)
        compare(bar.visible, data.scrollBar)

        // The text follows the model while shown.
        RoomNoticeAreaQmlModel.notice = "欢迎"
        compare(bar.policy, ScrollBar.AlwaysOff)
        notice.close()
    }

    function test_noticeNameShowsAsText() {
        var markup = "<b>大</b><font color=\"red\">红</font>"
        RoomNoticeAreaQmlModel.title = markup
        RoomNoticeAreaQmlModel.notice = markup
        var notice = createTemporaryObject(noticeComponent, testCase.parent)
        notice.open()
        tryCompare(notice, "opened", true)
        var title = child(notice.contentItem, "title")
        compare(title.textFormat, Text.PlainText)
        var noticeText = child(notice.contentItem, "noticeText")
        compare(noticeText.getText(0, noticeText.length), markup)
        notice.close()
    }

    // --- the record note ---

    function test_recordNoteOpensTheFolder() {
        var note = createTemporaryObject(recordComponent, testCase.parent)
        note.open()
        tryCompare(note, "opened", true)
        compare(note.width, 277)
        compare(note.height, 45)
        var link = child(note.contentItem, "folderLink")
        compare(link.text, "文件夹地址")
        mouseClick(link, link.width / 2, link.height / 2, Qt.RightButton)
        compare(fakeCallLog.countOf("RoomRecordAreaQmlModel", "onRecordPathClick"), 0)
        mouseClick(link)
        compare(fakeCallLog.countOf("RoomRecordAreaQmlModel", "onRecordPathClick"), 1)
        note.close()
    }
}
