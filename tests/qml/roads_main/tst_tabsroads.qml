import QtQuick 2.12
import QtTest 1.12

// The category tabs of the main window's room pages, walked with the mouse
// through the real main window document and the host's answer tables: a tag
// of the voice party and a category of the dispatch centre each list their
// own rooms, and a card of the list enters a room of that tab.
Item {
    id: scene
    width: 1280
    height: 760

    TestCase {
        id: testCase
        name: "TabsRoads"
        when: windowShown

        property var window: null

        function part(name, parent) {
            var found = findChild(parent || window, name)
            verify(found !== null, "no " + name)
            return found
        }

        function page() {
            var loader = part("pageLoader")
            tryCompare(loader, "status", Loader.Ready, 20000)
            waitForRendering(loader.item)
            return loader.item
        }

        // The rooms the answers asked the room logic to enter.
        function enterRequests() {
            return fakeCallLog.callsOf("hostAnswers", "enterRoom").map(function(call) { return call.args[0] })
        }

        function init() {
            mainView.currentIndex = 0
            mainView.chatRoomVisible = false
            mainView.showPersonalRoomBuddle = false
            var component = Qt.createComponent("qrc:/qml/MainSpace/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = createTemporaryObject(component, scene, { width: 1280, height: 760 })
            verify(window !== null)
            tryCompare(part("navigationBar"), "status", Loader.Ready, 20000)
            page()
            fakeCallLog.clear()
        }

        // Voice party

        function test_partyTagListsItsRooms_data() {
            return [
                { tag: "交友", index: 1, tagName: "交友" },
                { tag: "唱歌", index: 2, tagName: "唱歌" },
                { tag: "全部", index: 0, tagName: "" }
            ]
        }

        function test_partyTagListsItsRooms(data) {
            mouseClick(part("navParty"))
            tryCompare(mainView, "currentIndex", 9)
            var party = page()
            // Another tag first, so the list changes on the tag tested.
            var other = data.index === 1 ? 2 : 1
            mouseClick(part("tag" + other, party))
            mouseClick(part("tag" + data.index, party))
            verify(part("tag" + data.index, party).checked)
            var tags = []
            for (var i = 1; i < partyRooms.count; ++i)
                tags.push(partyRooms.get(i).tagName)
            verify(tags.length > 0, "rooms listed")
            compare(partyRooms.get(0).roomId, "", "the quick join first")
            if (data.tagName !== "")
                compare(tags.filter(function(tag) { return tag !== data.tagName }), [], "only that tag's rooms")
            else
                verify(tags.indexOf("交友") >= 0 && tags.indexOf("唱歌") >= 0, "every tag's rooms")

            // The page's first room card enters a room of that tag.
            var card = part("card1", party)
            waitForRendering(card)
            mouseClick(part("cardArea", card))
            var asked = enterRequests()
            compare(asked.length, 1)
            compare(asked[0].roomId, partyRooms.get(1).roomId)
            if (data.tagName !== "")
                compare(asked[0].roomTag, data.tagName)
        }

        // Dispatch centre

        function test_dispatchCategoryListsItsRooms_data() {
            return [
                { tag: "游戏", index: 1, rooms: ["510001", "510003", "510005"] },
                { tag: "娱乐", index: 3, rooms: ["510004"] },
                { tag: "声优 · 陪聊", index: 2, rooms: ["510002", "510006"] },
                { tag: "推荐", index: 0, rooms: ["510001", "510002", "510003", "510004", "510005", "510006"] }
            ]
        }

        function test_dispatchCategoryListsItsRooms(data) {
            mouseClick(part("navOrderRoom"))
            tryCompare(mainView, "currentIndex", 6)
            var centre = page()
            var tabs = part("tabBar", centre)
            // Another category first, so the list changes on the one tested.
            mouseClick(part("tab" + (data.index === 1 ? 2 : 1), tabs))
            var tab = part("tab" + data.index, tabs)
            compare(tab.buttonText.text, data.tag)
            mouseClick(tab)
            compare(orderTab.currentIndex, data.index)
            var listed = []
            for (var i = 0; i < orderRoom.model.count; ++i)
                listed.push(orderRoom.model.get(i).roomId)
            compare(listed, data.rooms)
            // The cards are those rooms', and one enters its room.
            var grid = part("roomGrid", centre)
            grid.forceLayout()
            for (var r = 0; r < data.rooms.length; ++r)
                verify(findChild(grid, "room_" + data.rooms[r]) !== null, data.rooms[r])
            var card = part("room_" + data.rooms[0], grid)
            mouseDoubleClickSequence(card)
            var asked = enterRequests()
            compare(asked.length, 1)
            compare(asked[0].roomId, data.rooms[0])
        }
    }
}
