import QtQuick 2.12
import QtTest 1.12

// The own-rooms page with its mode chooser, and the history page.
Item {
    id: scene
    width: 1080
    height: 700

    TestCase {
        id: testCase
        name: "OwnRoomsAndHistory"
        when: windowShown

        property var page: null

        function part(name, parent) {
            var found = findChild(parent || page, name)
            verify(found !== null, "no " + name)
            return found
        }

        function createPage(url) {
            var component = Qt.createComponent(url)
            compare(component.status, Component.Ready, component.errorString())
            page = createTemporaryObject(component, scene, { width: scene.width, height: scene.height })
            verify(page !== null)
            part("roomGrid").forceLayout()
            fakeCallLog.clear()
            return page
        }

        function init() {
            recentRoom.requestRecentRoom(false)
        }

        // Own rooms

        function test_ownRoomDoubleClick() {
            createPage("qrc:/qml/MainSpace/MyRoom/MyRoom.qml")
            compare(myRoomListModel.count, 5)
            var card = part("room_390000")
            compare(card.onlineInfoVisible, false)
            mouseClick(card)
            compare(fakeCallLog.count, 0, "a click does nothing")
            mouseDoubleClickSequence(card)
            compare(fakeCallLog.lastArgs("myRoomQmlModel", "onRoomItemClicked"),
                    ["390000", card.title, card.playMode, 1])
            myRoomQmlModel.enterRoomId = "390000"
            compare(card.enterAnim, "qrc:/resource/common/loading.apng")
            compare(part("room_390001").enterAnim, "")
            myRoomQmlModel.enterRoomId = ""
        }

        function test_modePicker_data() {
            // The sample modes have the template ids 1, 2 and 3.
            return [
                { tag: "the first until another is picked", pick: -1, templet: 1 },
                { tag: "the second", pick: 1, templet: 2 },
                { tag: "the third", pick: 2, templet: 3 }
            ]
        }

        function test_modePicker(data) {
            createPage("qrc:/qml/MainSpace/MyRoom/MyRoom.qml")
            var chooser = part("modeSelect")
            verify(!chooser.visible)
            mouseClick(part("createButton"))
            compare(fakeCallLog.countOf("myRoomQmlModel", "onCreateRoomClicked"), 1)
            verify(!chooser.visible, "the chooser waits for the model's modes")
            myRoomQmlModel.showModeSelect(["qrc:/host/sample/room_party.png", "qrc:/host/sample/room_radio.png",
                                           "qrc:/host/sample/room_game.png"], ["交友", "电台", "开黑"], [1, 2, 3])
            tryCompare(chooser, "visible", true)
            waitForRendering(chooser.contentItem)
            compare(chooser.templets, [1, 2, 3])
            compare(chooser.curId, 1)
            for (var i = 0; i < 3; ++i)
                compare(part("selectedMark", part("mode" + i, chooser.contentItem)).visible, i === 0)

            if (data.pick >= 0) {
                var mode = part("mode" + data.pick, chooser.contentItem)
                mouseClick(part("modeArea", mode))
                compare(chooser.curId, data.templet)
                for (i = 0; i < 3; ++i)
                    compare(part("selectedMark", part("mode" + i, chooser.contentItem)).visible, i === data.pick)
            }
            mouseClick(part("confirmButton", chooser.contentItem))
            compare(fakeCallLog.callsOf("myRoomQmlModel", "createChatroom").length, 1)
            compare(fakeCallLog.lastArgs("myRoomQmlModel", "createChatroom"), [data.templet])
            tryCompare(chooser, "visible", false)

            // Asked again, it starts from the first mode again.
            myRoomQmlModel.showModeSelect(["qrc:/host/sample/room_party.png", "qrc:/host/sample/room_radio.png",
                                           "qrc:/host/sample/room_game.png"], ["交友", "电台", "开黑"], [1, 2, 3])
            tryCompare(chooser, "visible", true)
            compare(chooser.curId, 1)
            chooser.close()
        }

        // History

        function test_historyDoubleClickEnters() {
            createPage("qrc:/qml/MainSpace/RecentRoom/RecentRoom.qml")
            var card = part("room_500000")
            mouseDoubleClickSequence(card)
            compare(fakeCallLog.lastArgs("recentRoom.model", "enterRoom"), ["500000"])
            recentRoom.model.enterRoomId = "500000"
            compare(card.enterAnim, "qrc:/resource/common/loading.apng")
            recentRoom.model.enterRoomId = ""
        }

        function test_historyClear() {
            createPage("qrc:/qml/MainSpace/RecentRoom/RecentRoom.qml")
            var clear = part("clearButton")
            var placeholder = part("noHistory")
            verify(recentRoom.model.count > 0)
            verify(clear.enabled)
            verify(!placeholder.visible)
            mouseClick(clear)
            compare(fakeCallLog.countOf("recentRoom", "requestClearRecent"), 1)
            compare(recentRoom.model.count, 0)
            verify(placeholder.visible, "the empty history shows its picture and text")
            verify(!clear.enabled, "nothing left to clear")
            mouseClick(clear)
            compare(fakeCallLog.countOf("recentRoom", "requestClearRecent"), 1)
            // 38 above the list area's centre (centring lands on whole pixels:
            // half a pixel off when the picture and text add up to an odd height).
            var list = part("historyFlickable")
            fuzzyCompare(placeholder.mapToItem(list, 0, 0).y + placeholder.height / 2, list.height / 2 - 38, 0.5)
        }

        function test_historyNextPart() {
            createPage("qrc:/qml/MainSpace/RecentRoom/RecentRoom.qml")
            var list = part("historyFlickable")
            var before = recentRoom.model.count
            verify(list.contentHeight > list.height, "the sample history is longer than the page")
            list.contentY = list.contentHeight - list.height - 1
            compare(fakeCallLog.countOf("recentRoom", "requestRecentRoom"), 0)
            list.contentY = list.contentHeight - list.height
            compare(fakeCallLog.callsOf("recentRoom", "requestRecentRoom").length, 1)
            compare(fakeCallLog.lastArgs("recentRoom", "requestRecentRoom"), [true])
            verify(recentRoom.model.count > before)
        }
    }
}
