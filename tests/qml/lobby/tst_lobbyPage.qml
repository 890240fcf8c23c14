import QtQuick 2.12
import QtTest 1.12

// The room lobby page: the notice area's sizes, the sticky tab row, paging at
// the end of the grid, and the favourites editor against entering a room.
// A TestCase is invisible: the page lives in the visible scene.
Item {
    id: scene
    width: 1600
    height: 760

    TestCase {
        id: testCase
        name: "LobbyPage"
        when: windowShown

        // The sample tabs' ids (the favourites tab first), and rooms of the
        // sample "热门" tab and the favourites tab.
        readonly property var tabIds: [100, 1, 2, 3, 4, 5, 6]
        readonly property string firstHotRoom: "310000"
        readonly property string firstFavourite: "1300000"

        property var page: null

        SignalSpy {
            id: tabClickedSpy
            target: tabBarModel
            signalName: "tabClicked"
        }

        function part(name) {
            var found = findChild(page, name)
            verify(found !== null, "no " + name)
            return found
        }

        function createPage(width) {
            var component = Qt.createComponent("qrc:/qml/MainSpace/ChatRoomPage/ChatRoomPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = createTemporaryObject(component, scene, { width: width, height: scene.height })
            verify(page !== null)
            return page
        }

        // Lays the positioners out now, as the next frame would, so that
        // clicks land on the cards and buttons just shown.
        function settle() {
            part("roomGrid").forceLayout()
            part("favouriteControls").forceLayout()
        }

        // The outside logic's answer to a tab choice: that tab's rooms.
        function showTab(index) {
            tabBarModel.currentIndex = index
            tabBarModel.tabClicked(tabIds[index])
        }

        function init() {
            showTab(1)
            collectRoomModel.editing = false
            collectRoomModel.deletable = false
            mainView.chatRoomVisible = false
            createPage(1080)
            fakeCallLog.clear()
            tabClickedSpy.clear()
        }

        function test_noticeAreaSizes_data() {
            // Page width: the area is 64 narrower; up to 960 it is a quarter as
            // high; beyond, 240 high and the card takes a fifth of the rest.
            return [
                { tag: "narrow 400", width: 400, height: 84, rank: 84 / 0.7 },
                { tag: "800", width: 800, height: 184, rank: 184 / 0.7 },
                { tag: "exactly 960", width: 1024, height: 240, rank: 240 / 0.7 },
                { tag: "1000", width: 1064, height: 240, rank: 240 / 0.7 + 8 },
                { tag: "wide 1536", width: 1600, height: 240, rank: 240 / 0.7 + 115.2 }
            ]
        }

        function test_noticeAreaSizes(data) {
            createPage(data.width)
            var area = part("noticeArea")
            var rank = part("rankList")
            var banner = part("banner")
            compare(area.width, data.width - 64)
            compare(area.x, 32)
            compare(area.mapToItem(page, 0, 0).y, 32)
            fuzzyCompare(area.height, data.height, 0.001)
            fuzzyCompare(rank.width, data.rank, 0.001)
            fuzzyCompare(rank.height, data.height, 0.001)
            compare(rank.x + rank.width, area.width, "the card sits at the right")
            compare(banner.x, 0)
            fuzzyCompare(banner.width, area.width - data.rank - 32, 0.001)
            compare(part("tabBar").y, 32 + area.height, "the tab row follows the notice area")
        }

        function test_stickyTabRow() {
            var flick = part("pageFlickable")
            var bar = part("tabBar")
            var tabBarY = page.tabBarY
            compare(tabBarY, 32 + 240)
            var steps = [
                { contentY: 0, y: tabBarY, why: "at the top it sits under the notice area" },
                { contentY: 100, y: tabBarY - 100, why: "it moves with the page" },
                { contentY: tabBarY, y: 0, why: "it reaches the top" },
                { contentY: tabBarY + 200, y: 0, why: "it stays at the top" },
                { contentY: 40, y: tabBarY - 40, why: "scrolling back releases it" }
            ]
            for (var i = 0; i < steps.length; ++i) {
                flick.contentY = steps[i].contentY
                compare(bar.y, steps[i].y, steps[i].why)
            }
        }

        function test_tabChangeWhileStuck_data() {
            return [
                { tag: "stuck: the new list starts under the row", contentY: 400, expected: 272 },
                { tag: "just stuck: stays", contentY: 272, expected: 272 },
                { tag: "not stuck: the page stays where it is", contentY: 120, expected: 120 }
            ]
        }

        function test_tabChangeWhileStuck(data) {
            var flick = part("pageFlickable")
            flick.contentY = data.contentY
            mouseClick(part("tab3"))
            compare(part("tabBar").currentIndex, 3)
            compare(flick.contentY, data.expected)
        }

        function test_outsideTabChoiceWhileStuck() {
            var flick = part("pageFlickable")
            flick.contentY = 450
            tabBarModel.tabClicked(4)
            compare(part("tabBar").currentIndex, 4)
            compare(flick.contentY, page.tabBarY)
        }

        function test_tabClick() {
            mouseClick(part("tab2"))
            compare(tabClickedSpy.count, 1)
            compare(tabClickedSpy.signalArguments[0][0], 2)
            compare(tabBarModel.currentIndex, 2, "written to the model")
            verify(part("tab2").checked)
            verify(!part("tab1").checked)
        }

        function test_loadMoreAtTheEnd() {
            var flick = part("pageFlickable")
            var rooms = roomListModel.model
            compare(rooms.count, 20)
            flick.contentY = flick.contentHeight - flick.height - 1
            compare(fakeCallLog.countOf("chatRoomPageModel", "loadMore"), 0, "not yet at the end")
            flick.contentY = flick.contentHeight - flick.height
            compare(fakeCallLog.countOf("chatRoomPageModel", "loadMore"), 1)
            compare(fakeCallLog.lastArgs("chatRoomPageModel", "loadMore").length, 0)
            compare(rooms.count, 40, "the next rooms arrive")
            tryVerify(function() { return part("roomGrid").height > flick.height + page.tabBarY })
            verify(findChild(page, "room_310119") !== null, "and are shown")
        }

        function test_gridFillsThePage() {
            showTab(0)
            // The favourites (fewer after another case removed some).
            verify(roomListModel.model.count > 0 && roomListModel.model.count <= 5)
            var area = part("gridArea")
            compare(area.height, page.height - 61, "at least the page less the tab row")
        }

        function test_cardBindings() {
            var card = part("room_" + firstHotRoom)
            compare(card.title, "失眠的人来这里")
            compare(card.host, "主持：晚风")
            compare(card.cover, "qrc:/host/sample/room_radio.png")
            compare(card.playMode, "点唱")
            compare(card.online, 262)
            compare(card.isOrderDispatch, false)
            compare(card.width, part("roomGrid").curItemWidth)
            compare(card.enterAnim, "")
            roomListModel.model.enterRoomId = firstHotRoom
            compare(card.enterAnim, "qrc:/resource/common/loading.apng", "the room being entered")
            compare(part("room_310001").enterAnim, "")
            roomListModel.model.enterRoomId = ""
        }

        function test_clickOrDoubleClick_data() {
            return [
                { tag: "double click enters", editing: false, double: true, method: "enterRoom" },
                { tag: "a click does nothing", editing: false, double: false, method: "" },
                { tag: "editing: a click selects", editing: true, double: false, method: "changeSelected" },
                { tag: "editing: a double click selects once", editing: true, double: true, method: "changeSelected" }
            ]
        }

        function test_clickOrDoubleClick(data) {
            showTab(0)
            collectRoomModel.editing = data.editing
            var card = part("room_" + firstFavourite)
            compare(card.editable, data.editing)
            fakeCallLog.clear()
            settle()
            if (data.double)
                mouseDoubleClickSequence(card)
            else
                mouseClick(card)
            var calls = fakeCallLog.callsOf("roomListModel.model")
            compare(calls.length, data.method === "" ? 0 : 1)
            if (data.method !== "") {
                compare(calls[0].method, data.method)
                compare(calls[0].args, [firstFavourite])
            }
            compare(card.selected, data.editing, "selected once while editing")
        }

        function test_favouritesEditor() {
            var controls = part("favouriteControls")
            verify(!controls.visible, "only on the favourites tab")
            mouseClick(part("tab0"))
            settle()
            verify(collectRoomModel.editable)
            verify(controls.visible)
            var manage = part("manageButton")
            var remove = part("deleteButton")
            var finish = part("finishButton")
            verify(manage.visible && !remove.visible && !finish.visible)
            for (var i = 1; i < 7; ++i)
                verify(part("tab" + i).visible, "every tab shows before editing")

            mouseClick(manage)
            settle()
            compare(fakeCallLog.countOf("collectRoomModel", "manageCollect"), 1)
            verify(collectRoomModel.editing)
            verify(!manage.visible && remove.visible && finish.visible)
            verify(part("tab0").visible, "the favourites tab stays")
            for (i = 1; i < 7; ++i)
                verify(!part("tab" + i).visible, "tab " + i + " hides while editing")

            verify(!remove.enabled, "nothing selected yet")
            mouseClick(remove)
            compare(fakeCallLog.countOf("collectRoomModel", "deleteSelect"), 0)
            mouseClick(part("room_" + firstFavourite))
            verify(collectRoomModel.deletable)
            verify(remove.enabled)
            compare(part("room_" + firstFavourite).selected, true)
            mouseClick(remove)
            compare(fakeCallLog.countOf("collectRoomModel", "deleteSelect"), 1)
            compare(roomListModel.model.count, 4)
            verify(!remove.enabled)

            mouseClick(finish)
            compare(fakeCallLog.countOf("collectRoomModel", "manageFinished"), 1)
            verify(!collectRoomModel.editing)
            verify(manage.visible)
            verify(part("tab3").visible)
        }

        function test_deleteFollowsDeletable_data() {
            return [ { tag: "deletable", deletable: true }, { tag: "not deletable", deletable: false } ]
        }

        function test_deleteFollowsDeletable(data) {
            showTab(0)
            collectRoomModel.editing = true
            collectRoomModel.deletable = data.deletable
            var remove = part("deleteButton")
            settle()
            compare(remove.enabled, data.deletable)
            mouseClick(remove)
            compare(fakeCallLog.countOf("collectRoomModel", "deleteSelect"), data.deletable ? 1 : 0)
        }

        // A card's looping pictures play only while the card is on screen:
        // within the page's visible part and not under the room page.
        function test_cardOnScreen_data() {
            return [
                { tag: "in view", covered: false, scrolled: false, onScreen: true },
                { tag: "under the room page", covered: true, scrolled: false, onScreen: false },
                { tag: "scrolled out of view", covered: false, scrolled: true, onScreen: false },
                { tag: "scrolled out, under the room page", covered: true, scrolled: true, onScreen: false }
            ]
        }

        function test_cardOnScreen(data) {
            settle()
            var card = part("room_" + firstHotRoom)
            var tag = findChild(card, "tagImage")
            verify(tag !== null)
            if (data.scrolled) {
                var flick = part("pageFlickable")
                flick.contentY = card.mapToItem(flick.contentItem, 0, 0).y + card.height + 1
                verify(card.mapToItem(flick, 0, card.height).y < 0, "the card is above the page's view")
            }
            mainView.chatRoomVisible = data.covered
            compare(card.onScreen, data.onScreen)
            compare(tag.onScreen, data.onScreen)
            // The room page closes over a card in view: it is on screen again.
            mainView.chatRoomVisible = false
            compare(card.onScreen, !data.scrolled)
        }

        function test_noFavouritesPlaceholder() {
            var placeholder = part("noFavourites")
            verify(!placeholder.visible)
            showTab(0)
            verify(!placeholder.visible, "favourites to show")
            collectRoomModel.editing = true
            for (var i = 0; i < 5; ++i)
                roomListModel.model.changeSelected(String(1300000 + i))
            collectRoomModel.deleteSelect()
            compare(roomListModel.model.count, 0)
            verify(placeholder.visible)
            compare(placeholder.mapToItem(part("gridArea"), 0, 0).y, 73, "73 under the tab row")
            showTab(1)
            verify(!placeholder.visible, "other tabs show no placeholder")
        }
    }
}
