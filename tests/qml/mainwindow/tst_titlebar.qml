import QtQuick 2.12
import QtTest 1.12

// The title row: its commands, the main menu, and the live search drop-down
// kept in step with `visible` of mainTitleBar.searchPopup.
// A TestCase is invisible: the views under test live in the visible scene.
Item {
    id: scene
    width: 1280
    height: 500

    TestCase {
        id: testCase
        name: "MainWindowTitleBar"
        when: windowShown

        property var bar: null
        readonly property var popupState: mainTitleBar.searchPopup

        function part(name) {
            var found = findChild(bar, name)
            verify(found !== null, "no " + name)
            return found
        }

        // Items named `name` under item, in tree order.
        function all(item, name) {
            var out = []
            if (item.objectName === name)
                out.push(item)
            var kids = item.children
            for (var i = 0; i < kids.length; ++i)
                out = out.concat(all(kids[i], name))
            return out
        }

        function fill(rooms, lives, users) {
            var models = [popupState.roomModel, popupState.liveModel, popupState.userModel]
            var rows = [rooms, lives, users]
            for (var m = 0; m < 3; ++m) {
                models[m].clear()
                for (var r = 0; r < rows[m].length; ++r)
                    models[m].append(rows[m][r])
            }
        }

        function init() {
            popupState.visible = false
            fill([], [], [])
            var component = Qt.createComponent("qrc:/qml/MainSpace/MainWindowTitleBar.qml")
            compare(component.status, Component.Ready, component.errorString())
            bar = createTemporaryObject(component, scene, { width: 1280 })
            verify(bar !== null)
            fakeCallLog.clear()
        }

        function cleanup() {
            var popup = findChild(bar, "searchPopup")
            if (popup)
                popup.close()
            popupState.visible = false
        }

        function test_becomesTheDragArea() {
            compare(mainWindow.titleBar, bar)
            compare(bar.height, 52)
        }

        function test_commands_data() {
            return [
                { tag: "settings", item: "settingButton", method: "setting" },
                { tag: "minimise", item: "minimizeButton", method: "minimized" },
                { tag: "close", item: "closeButton", method: "close" }
            ]
        }

        function test_commands(data) {
            mouseClick(part(data.item))
            compare(fakeCallLog.countOf("mainTitleBar", data.method), 1)
            compare(fakeCallLog.lastArgs("mainTitleBar", data.method).length, 0)
        }

        function test_closeSitsAtTheRightEdge() {
            var close = part("closeButton")
            var right = close.mapToItem(bar, close.width, 0).x
            compare(bar.width - right, 24)
        }

        function test_typingSearchesLive() {
            var field = part("searchBar")
            field.text = "星"
            compare(fakeCallLog.countOf("mainTitleBar", "realTimeSearch"), 1)
            compare(fakeCallLog.lastArgs("mainTitleBar", "realTimeSearch")[0], "星")
            // The demo model answers by raising the flag: the drop-down opens.
            tryCompare(part("searchPopup"), "opened", true)
            // Clearing closes it without another live search.
            field.text = ""
            compare(fakeCallLog.countOf("mainTitleBar", "realTimeSearch"), 1)
            tryCompare(part("searchPopup"), "visible", false)
            compare(popupState.visible, false)
        }

        function test_enterSearches() {
            var field = part("searchBar")
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(fakeCallLog.countOf("mainTitleBar", "search"), 0, "an empty field does not search")
            field.text = "31010"
            tryCompare(part("searchPopup"), "opened", true)
            keyClick(Qt.Key_Return)
            compare(fakeCallLog.countOf("mainTitleBar", "search"), 1)
            compare(fakeCallLog.lastArgs("mainTitleBar", "search")[0], "31010")
            tryCompare(part("searchPopup"), "visible", false)
            compare(popupState.visible, false)
        }

        function test_flagOpensAndClosesThePopup() {
            var popup = part("searchPopup")
            popupState.visible = true
            tryCompare(popup, "opened", true)
            var field = part("searchBar")
            var arrowTip = popup.background.mapToItem(bar, popup.width / 2, 0)
            var fieldBottom = field.mapToItem(bar, field.width / 2, field.height)
            fuzzyCompare(arrowTip.x, fieldBottom.x, 0.5)
            compare(arrowTip.y, fieldBottom.y + 4)
            popupState.visible = false
            tryCompare(popup, "visible", false)
        }

        function test_popupTellsTheFlag_data() {
            return [
                { tag: "closed by a click outside", outside: true },
                { tag: "closed by the view", outside: false }
            ]
        }

        function test_popupTellsTheFlag(data) {
            var popup = part("searchPopup")
            popup.open()
            tryCompare(popupState, "visible", true)
            if (data.outside)
                mouseClick(scene, 40, 400)
            else
                popup.close()
            tryCompare(popup, "visible", false)
            compare(popupState.visible, false)
        }

        function test_sections_data() {
            var room = { content: "房间", type: 0, imgUrl: "", showNo: "1", id: "11" }
            var live = { content: "直播间", type: 1, imgUrl: "", showNo: "2", id: "22" }
            var user = { content: "用户", type: 2, imgUrl: "", showNo: "3", id: "33" }
            return [
                { tag: "nothing found", rows: [[], [], []], headings: [false, false, false], count: 0 },
                { tag: "users only", rows: [[], [], [user, user]], headings: [false, false, true], count: 2 },
                { tag: "all three", rows: [[room], [live], [user]], headings: [true, true, true], count: 3 },
                { tag: "rooms and users", rows: [[room, room], [], [user]], headings: [true, false, true], count: 3 }
            ]
        }

        function test_sections(data) {
            fill(data.rows[0], data.rows[1], data.rows[2])
            var popup = part("searchPopup")
            popupState.visible = true
            tryCompare(popup, "opened", true)
            var headings = all(popup.contentItem, "sectionHeading")
            compare(headings.length, 3)
            var texts = ["聊天室", "直播", "用户"]
            for (var i = 0; i < 3; ++i) {
                compare(headings[i].text, texts[i])
                compare(headings[i].visible, data.headings[i], texts[i])
            }
            var rows = all(popup.contentItem, "searchResult")
            compare(rows.length, data.count)
            for (var r = 0; r < rows.length; ++r) {
                compare(rows[r].width, 240)
                compare(rows[r].height, 52)
            }
        }

        // The drop-down is as high as its rows: fewer rows shrink it again.
        function test_popupHeightFollowsRows() {
            var room = { content: "房间", type: 0, imgUrl: "", showNo: "1", id: "11" }
            var popup = part("searchPopup")
            fill([room, room], [room], [room, room])
            popupState.visible = true
            tryCompare(popup, "opened", true)
            var tall = popup.height
            verify(tall > 5 * 52)
            fill([room], [], [])
            tryVerify(function() { return popup.height < tall })
            compare(popup.height, popup.implicitContentHeight + popup.topPadding + popup.bottomPadding)
            verify(popup.height < 52 + 40 + 20)
        }

        function test_resultClick_data() {
            return [
                // Ids as the search answers them: text.
                { tag: "room", section: 0, type: 0, id: "802114" },
                { tag: "live", section: 1, type: 1, id: "660120" },
                { tag: "user", section: 2, type: 2, id: "1000233" }
            ]
        }

        function test_resultClick(data) {
            var rows = [[], [], []]
            rows[data.section].push({ content: "<b>结果</b>", type: data.type, imgUrl: "", showNo: "9", id: data.id })
            fill(rows[0], rows[1], rows[2])
            var popup = part("searchPopup")
            popupState.visible = true
            tryCompare(popup, "opened", true)
            var row = all(popup.contentItem, "searchResult")[0]
            compare(row.itemType, data.type)
            compare(row.title, "<b>结果</b>")
            compare(row.num, "9")
            mouseClick(row)
            compare(fakeCallLog.countOf("mainTitleBar.searchPopup", "onItemClicked"), 1)
            compare(fakeCallLog.lastArgs("mainTitleBar.searchPopup", "onItemClicked"), [data.type, data.id])
            tryCompare(popup, "visible", false)
            compare(popupState.visible, false)
        }

        function test_menu() {
            // Made when first opened.
            verify(findChild(bar, "mainMenu") === null)
            mouseClick(part("menuButton"))
            var menu = part("mainMenu")
            tryCompare(menu, "opened", true)
            compare(fakeCallLog.countOf("mainTitleBar.mainMenu", "openMenu"), 1)
            var entries = all(menu.contentItem, "menuEntry")
            compare(entries.length, mainTitleBar.mainMenu.count)
            compare(entries[0].width, 120)
            compare(entries[0].height, 36)
            var button = part("menuButton")
            fuzzyCompare(menu.background.mapToItem(bar, menu.width / 2, 0).x, button.mapToItem(bar, button.width / 2, 0).x, 0.5)
            mouseClick(entries[1])
            compare(fakeCallLog.countOf("mainTitleBar.mainMenu", "clickedMenu"), 1)
            compare(fakeCallLog.lastArgs("mainTitleBar.mainMenu", "clickedMenu")[0], mainTitleBar.mainMenu.get(1).type)
            tryCompare(menu, "visible", false)
        }
    }
}
