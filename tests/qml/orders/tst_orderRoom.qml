import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/OrderRoom"
import "qrc:/qml/MainSpace/BeginnerGuide"

// The dispatch centre: its tabs, the room grid, the premium buttons with
// their red dot, badge and bubble, the host's orders window it creates, and
// the premium dispatch hall.
Item {
    id: scene
    width: 1280
    height: 708

    // The hall's sample orders, restored before every test.
    readonly property var hallRows: [
        { title: "王者荣耀 · 求带上星耀", roomId: "620001", createTime: "12-15 20:31", isUrgent: 1, roomStatus: 1 },
        { title: "声优陪聊", roomId: "620002", createTime: "12-15 20:18", isUrgent: 0, roomStatus: 1 },
        { title: "英雄联盟 · 峡谷双排", roomId: "620004", createTime: "12-15 19:40", isUrgent: 0, roomStatus: 0 }
    ]

    Component {
        id: guideComponent
        VurAdirGuide {}
    }

    Component {
        id: hallItemComponent
        VurAdirDispatchItem {}
    }

    TestCase {
        id: testCase
        name: "OrderRoom"
        when: windowShown

        property var page: null

        function part(name, parent) {
            var found = findChild(parent || page, name)
            verify(found !== null, "no " + name)
            return found
        }

        function calls(object) {
            return fakeCallLog.callsOf(object).map(function (call) { return call.method })
        }

        function showHall() {
            var hall = part("dispatchHall")
            hall.showAndActive()
            waitForRendering(hall.contentItem)
            return hall
        }

        function init() {
            orderTab.currentIndex = 1
            orderRoom.showHost = true
            orderRoom.showBoss = true
            orderRoom.showMyRecord = true
            orderRoom.showBubble = true
            orderRoom.showRedPoint = true
            orderRoom.myRecordNum = "3"
            orderRoom.userIsHosting = false
            orderRoom.model.enterRoomId = ""
            ffDispatchhallModel.clear()
            for (var i = 0; i < scene.hallRows.length; ++i)
                ffDispatchhallModel.append(scene.hallRows[i])
            var component = Qt.createComponent("qrc:/qml/MainSpace/OrderRoom/OrderRoom.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = createTemporaryObject(component, scene, { width: scene.width, height: scene.height })
            verify(page !== null)
            part("roomGrid").forceLayout()
            fakeCallLog.clear()
        }

        function cleanup() {
            var windows = ["dispatchHall", "matchHostView", "matchRepeated", "matchRepeatedContinue", "matchSuccess"]
            for (var i = 0; i < windows.length; ++i)
                part(windows[i]).hide()
            var record = part("myRecordButton").myRecord
            if (record)
                record.hide()
        }

        // Tabs and grid

        function test_tabClickSendsItsId() {
            var bar = part("tabBar")
            compare(bar.currentIndex, 1, "follows the model's current tab")
            mouseClick(part("tab2", bar))
            compare(fakeCallLog.lastArgs("orderTab", "tabClicked"), [13])
            compare(orderTab.currentIndex, 2)
            compare(bar.currentIndex, 2)
            orderTab.currentIndex = 0
            compare(bar.currentIndex, 0, "still follows the model after a click")
        }

        function test_roomCards() {
            compare(part("roomGrid").itemCount, orderRoom.model.count)
            var card = part("room_510001")
            verify(card.isOrderDispatch)
            verify(!card.onlineInfoVisible)
            compare(card.waitCount, "3")
            compare(card.cateName, "王者荣耀")
            compare(card.title, "王者荣耀 · 五排上分")
            compare(card.host, "主持：晚风")
            compare(card.icon, "")
            compare(part("room_510004").icon, "qrc:/resource/main/icon_room_lock.png")
            compare(card.enterAnim, "")
            mouseDoubleClickSequence(card)
            compare(fakeCallLog.lastArgs("orderRoom.model", "enterRoom"), ["510001"])
            compare(card.enterAnim, "", "the card animates once the model names the room")
            orderRoom.model.enterRoomId = "510001"
            compare(card.enterAnim, "qrc:/resource/common/loading.apng")
            compare(part("room_510002").enterAnim, "")
        }

        // Premium buttons

        function test_myRecordButtonShows_data() {
            return [
                { tag: "first tab", index: 0, showMyRecord: true, visible: false },
                { tag: "second tab", index: 1, showMyRecord: true, visible: true },
                { tag: "third tab", index: 2, showMyRecord: true, visible: false },
                { tag: "second tab, not allowed", index: 1, showMyRecord: false, visible: false }
            ]
        }

        function test_myRecordButtonShows(data) {
            orderRoom.showMyRecord = data.showMyRecord
            orderTab.currentIndex = data.index
            compare(part("myRecordButton").visible, data.visible)
        }

        function test_myRecordBadge_data() {
            return [
                { tag: "zero hides it", num: "0", visible: false },
                { tag: "double zero shows it", num: "00", visible: true },
                { tag: "a count", num: "12", visible: true },
                { tag: "empty shows it", num: "", visible: true }
            ]
        }

        function test_myRecordBadge(data) {
            orderRoom.myRecordNum = data.num
            var badge = part("myRecordBadge")
            compare(badge.visible, data.visible)
            compare(badge.height, 18)
            compare(badge.width, 10 + badge.children[0].implicitWidth)
            var button = part("myRecordButton")
            compare(badge.x + badge.width, button.width + 4)
            compare(badge.y, -9)
        }

        function test_myRecordWindowOnce() {
            var button = part("myRecordButton")
            compare(button.myRecord, null)
            mouseClick(button)
            var record = button.myRecord
            verify(record !== null)
            tryCompare(record, "visible", true)
            compare(fakeCallLog.countOf("myOrderRecord", "init"), 1)
            record.hide()
            mouseClick(button)
            compare(button.myRecord, record, "reused")
            tryCompare(record, "visible", true)
            compare(fakeCallLog.countOf("myOrderRecord", "init"), 1, "init only at creation")
        }

        function test_receiveButton() {
            mouseClick(part("receiveButton"))
            compare(calls("orderRoom"), ["onReceiveBtnClicked", "showHallRedPoint"])
            compare(fakeCallLog.lastArgs("orderRoom", "showHallRedPoint"), [false])
            tryCompare(part("dispatchHall"), "visible", true)
            verify(!part("hallRedPoint").visible)
        }

        function test_pushButton() {
            mouseClick(part("pushButton"))
            compare(calls("orderRoom"), ["showGuideBubble", "onPushBtnClicked"])
            compare(fakeCallLog.lastArgs("orderRoom", "showGuideBubble"), [false])
            tryCompare(part("matchHostView"), "visible", true)
            verify(!part("guideBubble").visible)
        }

        function test_buttonsShown_data() {
            return [
                { tag: "both", showHost: true, showBoss: true },
                { tag: "host only", showHost: true, showBoss: false },
                { tag: "boss only", showHost: false, showBoss: true }
            ]
        }

        function test_buttonsShown(data) {
            orderRoom.showHost = data.showHost
            orderRoom.showBoss = data.showBoss
            compare(part("receiveButton").visible, data.showHost)
            compare(part("pushButton").visible, data.showBoss)
        }

        function test_redPoint_data() {
            return [
                { tag: "both", showHost: true, showRedPoint: true, visible: true },
                { tag: "no host button", showHost: false, showRedPoint: true, visible: false },
                { tag: "switched off", showHost: true, showRedPoint: false, visible: false }
            ]
        }

        function test_redPoint(data) {
            orderRoom.showHost = data.showHost
            orderRoom.showRedPoint = data.showRedPoint
            var dot = part("hallRedPoint")
            compare(dot.visible, data.visible)
            if (!data.visible)
                return
            var corner = part("receiveButton").mapToItem(page, 0, 0)
            compare(dot.x - corner.x, 104)
            compare(dot.y - corner.y, 2)
            compare(dot.width, 8)
            compare(dot.color, "#f35542")
        }

        function test_guideBubble_data() {
            return [
                { tag: "both", showBubble: true, showBoss: true, visible: true },
                { tag: "no boss button", showBubble: true, showBoss: false, visible: false },
                { tag: "switched off", showBubble: false, showBoss: true, visible: false }
            ]
        }

        function test_guideBubble(data) {
            orderRoom.showBubble = data.showBubble
            orderRoom.showBoss = data.showBoss
            compare(part("guideBubble").visible, data.visible)
        }

        function test_guideBubbleClicks() {
            var bubble = part("guideBubble")
            var button = part("pushButton")
            var buttonEdge = button.mapToItem(page, button.width, button.height)
            compare(bubble.x + bubble.width, buttonEdge.x, "right-aligned under the button")
            compare(bubble.y, buttonEdge.y + 3)
            mouseClick(bubble, 10, bubble.height - 5)
            compare(fakeCallLog.count, 0, "a click on the bubble goes nowhere")
            var close = part("bubbleClose")
            compare([close.x, close.y, close.width, close.height], [178, 35, 20, 20])
            mouseClick(close)
            compare(fakeCallLog.lastArgs("orderRoom", "showGuideBubble"), [false])
            verify(!bubble.visible)
        }

        // The premium order taking guide

        function test_guideTurnsOnTheBubble() {
            orderRoom.showBubble = false
            var guide = createTemporaryObject(guideComponent, scene)
            verify(!guide.visible)
            guide.showAndActive()
            verify(guide.visible)
            compare(guide.width, scene.width)
            compare(part("guideText", guide).text, "已为你解锁新特权\n专属房间派单服务「尊享接单」")
            mouseClick(guide, 5, 5)
            verify(guide.visible, "a click beside the button does nothing")
            compare(fakeCallLog.count, 0)
            mousePress(part("openButton", guide))
            verify(!guide.visible, "hidden on press")
            compare(fakeCallLog.lastArgs("orderRoom", "showGuideBubble"), [true])
            verify(part("guideBubble").visible)
        }

        // The premium dispatch hall

        function test_hallIndex_data() {
            return [
                { tag: "1", index: 1, text: "01" },
                { tag: "9", index: 9, text: "09" },
                { tag: "10", index: 10, text: "10" },
                { tag: "123", index: 123, text: "123" }
            ]
        }

        function test_hallIndex(data) {
            var item = createTemporaryObject(hallItemComponent, scene, { proIndex: data.index })
            compare(part("indexText", item).text, data.text)
        }

        function test_hallRows() {
            var hall = showHall()
            compare(part("waitingText", hall.contentItem).text, "当前有3位老板等待匹配")
            verify(!part("emptyHall", hall.contentItem).visible)
            verify(part("removeExpiredButton", hall.contentItem).enabled)
            var urgent = part("hallRow0", hall.contentItem)
            compare(urgent.proIndex, 1)
            compare(urgent.proRoomId, "620001")
            compare(part("timeText", urgent).text, "时间: 12-15 20:31")
            verify(part("urgentTag", urgent).visible)
            verify(!part("urgentTag", part("hallRow1", hall.contentItem)).visible)
        }

        function test_hallTake_data() {
            return [
                { tag: "waiting", row: 0, text: "前去接单", enabled: true },
                { tag: "expired", row: 2, text: "已过期", enabled: false }
            ]
        }

        function test_hallTake(data) {
            var hall = showHall()
            var button = part("takeButton", part("hallRow" + data.row, hall.contentItem))
            compare(button.text, data.text)
            compare(button.enabled, data.enabled)
            mouseClick(button)
            if (!data.enabled) {
                compare(fakeCallLog.count, 0, "an expired order cannot be taken")
                verify(hall.visible)
                return
            }
            compare(fakeCallLog.lastArgs("orderRoom", "hostEnterRoomFromHall"), ["620001", 1])
            verify(hall.visible, "open until the room is entered")
            orderRoom.sigHostEnterRoomSuccess()
            tryCompare(hall, "visible", false, 20000, "closes once the room is entered")
        }

        function test_hallEmpty_data() {
            return [
                { tag: "no shift", hosting: false, text: "当前暂无用户发起尊享派单" },
                { tag: "on a shift", hosting: true, text: "当前正在接档中，请下档后来接单吧" }
            ]
        }

        function test_hallEmpty(data) {
            ffDispatchhallModel.clear()
            orderRoom.userIsHosting = data.hosting
            var hall = showHall()
            compare(part("waitingText", hall.contentItem).text, "当前有0位老板等待匹配")
            verify(part("emptyHall", hall.contentItem).visible)
            compare(part("emptyText", hall.contentItem).text, data.text)
            var remove = part("removeExpiredButton", hall.contentItem)
            verify(!remove.enabled)
            mouseClick(remove)
            compare(fakeCallLog.count, 0)
        }

        function test_hallButtons() {
            var hall = showHall()
            mouseClick(part("refreshButton", hall.contentItem))
            compare(calls("orderRoom"), ["requestVurAdirDispatchRoom"])
            mouseClick(part("removeExpiredButton", hall.contentItem))
            compare(calls("orderRoom"), ["requestVurAdirDispatchRoom", "requestUnExpriedRoom"])
            compare(ffDispatchhallModel.count, 2, "the sample hall dropped its expired order")
            mouseClick(part("closeButton", hall.contentItem))
            compare(fakeCallLog.lastArgs("orderRoom", "showHallRedPoint"), [false])
            tryCompare(hall, "visible", false)
        }

        function test_hallClosesOnEnterSuccess() {
            var hall = showHall()
            orderRoom.sigHostEnterRoomSuccess()
            tryCompare(hall, "visible", false)
        }
    }
}
