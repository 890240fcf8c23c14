import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Order"
import "qrc:/qml/ChatRoom/Voice"

// Around an order in a dispatch room: the order-information entry, the held
// talents, the order guide and the invitation notice.
TestCase {
    id: testCase

    name: "OrderPopups"
    when: windowShown
    width: 1280
    height: 708

    // Stands for the room page, which the pop-ups take as their parent.
    Item {
        id: hvlChatroom
        width: 1280
        height: 708
    }

    Component { id: entry; OrderInfoEntry {} }
    Component { id: heldList; StayGodList {} }
    Component { id: heldRow; StayGodItem { width: 280 } }
    Component { id: guide; VoiceOrderGuide {} }
    Component { id: invitation; VoiceOrderReceive {} }

    SignalSpy {
        id: orderDetail
        target: orderInfoEntry
        signalName: "showOrderDetail"
    }

    // Out of the test case, which is not shown.
    function initTestCase() {
        hvlChatroom.parent = testCase.parent
    }

    function init() {
        fakeCallLog.clear()
        orderDetail.clear()
        orderInfoEntry.visible = true
        stayGodModel.visible = true
        stayGodModel.roomTypeTip = "暂无可下单的大神"
        stayGodModel.stayList.clear()
        stayGodModel.stayList.append({ avatar: "qrc:/resource/common/default_avatar.png", nickname: "小鹿乱撞",
                                       count: 2, scheme: "order://talent/10001" })
        voiceGuideModel.isVisible = true
        voiceGuideModel.guideList.clear()
        for (var i = 0; i < 3; ++i)
            voiceGuideModel.guideList.append({ avatar: "", nickname: "大神" + i, tagUrl: "", priceDesc: "90" })
        voiceGuideModel.count = 3
        globalImNotify.voiceVisible = true
    }

    function create(component, properties) {
        var object = createTemporaryObject(component, hvlChatroom, properties || {})
        verify(object !== null)
        return object
    }

    // The pop-ups open themselves when created.
    function createPopup(component) {
        var popup = create(component)
        tryCompare(popup, "opened", true)
        waitForRendering(hvlChatroom)
        return popup
    }

    function child(parent, name) {
        var found = findChild(parent, name)
        verify(found !== null, name)
        return found
    }

    function argsOf(object, method) {
        return fakeCallLog.callsOf(object, method).map(function (call) { return call.args })
    }

    // --- the order-information entry ---

    function test_entryFollowsItsObject() {
        orderInfoEntry.visible = false
        var button = create(entry)
        compare(button.visible, false)
        orderInfoEntry.visible = true
        compare(button.visible, true)
        compare(button.width, 64)
        compare(button.height, 61)
    }

    function test_entryClick() {
        var button = create(entry)
        waitForRendering(button)
        mouseClick(button)
        compare(argsOf("orderInfoEntry", "onClicked"), [[]])
        // The bill is the model's answer (showOrderDetail), not the entry's.
        compare(orderDetail.count, 0)
    }

    // --- the held talents ---

    function test_heldListFrame() {
        var popup = createPopup(heldList)
        verify(popup.parent === hvlChatroom)
        compare(popup.width, 312)
        compare(popup.height, 425)
        compare(popup.x, (1280 - 312) / 2)
        compare(popup.y, (708 - 425) / 2)
        compare(popup.closePolicy, 0)
        // Outside presses and Escape leave it open.
        mouseClick(hvlChatroom, 20, 20)
        keyClick(Qt.Key_Escape)
        compare(popup.opened, true)
        compare(stayGodModel.visible, true)
    }

    function test_heldListClamped_data() {
        return [
            { tag: "past the left", dx: -2000, dy: 0, x: 0, y: (708 - 425) / 2 },
            { tag: "past the top", dx: 0, dy: -2000, x: (1280 - 312) / 2, y: 0 },
            { tag: "past the right", dx: 2000, dy: 0, x: 1280 - 312, y: (708 - 425) / 2 },
            { tag: "past the bottom", dx: 0, dy: 2000, x: (1280 - 312) / 2, y: 708 - 425 },
            { tag: "inside", dx: -100, dy: 50, x: (1280 - 312) / 2 - 100, y: (708 - 425) / 2 + 50 }
        ]
    }

    function test_heldListClamped(data) {
        var popup = createPopup(heldList)
        // Pointer positions on the page, which stays put while the head moves.
        var startX = popup.x + 40
        var startY = popup.y + 20
        mousePress(hvlChatroom, startX, startY)
        mouseMove(hvlChatroom, startX + data.dx / 2, startY + data.dy / 2)
        mouseMove(hvlChatroom, startX + data.dx, startY + data.dy)
        mouseRelease(hvlChatroom, startX + data.dx, startY + data.dy)
        tryCompare(popup, "x", data.x)
        tryCompare(popup, "y", data.y)

        // Set directly, the position is clamped alike.
        popup.x = -data.dx
        popup.y = -data.dy
        tryVerify(function () { return popup.x >= 0 && popup.x <= 1280 - 312 })
        tryVerify(function () { return popup.y >= 0 && popup.y <= 708 - 425 })
    }

    function test_heldListEmpty_data() {
        return [
            { tag: "one talent", rows: 1, empty: false },
            { tag: "none", rows: 0, empty: true }
        ]
    }

    function test_heldListEmpty(data) {
        if (data.rows === 0)
            stayGodModel.stayList.clear()
        var popup = createPopup(heldList)
        compare(child(popup.contentItem, "talents").count, data.rows)
        compare(child(popup.contentItem, "emptyList").visible, data.empty)
        compare(child(popup.contentItem, "roomTypeTip").text, "暂无可下单的大神")
    }

    function test_heldRow_data() {
        return [
            { tag: "ordered twice", count: 2, orders: "已下2单", button: "继续下单" },
            { tag: "not ordered yet", count: 0, orders: "暂未下单", button: "下单" }
        ]
    }

    function test_heldRow(data) {
        var row = create(heldRow, { orderCount: data.count, godNick: "小鹿乱撞" })
        compare(row.height, 68)
        compare(child(row, "orders").text, data.orders)
        compare(child(row, "payButton").text, data.button)
        var clicks = createTemporaryObject(spy, testCase, { target: row, signalName: "payOrderClicked" })
        mouseClick(child(row, "payButton"))
        compare(clicks.count, 1)
    }

    Component { id: spy; SignalSpy {} }

    function test_heldListOrders() {
        var popup = createPopup(heldList)
        var list = child(popup.contentItem, "talents")
        tryVerify(function () { return findChild(list, "payButton") !== null })
        var button = findChild(list, "payButton")
        compare(button.text, "继续下单")
        mouseClick(button)
        compare(argsOf("stayGodModel", "payOrder"), [["order://talent/10001"]])
    }

    function test_heldListFolds() {
        var popup = createPopup(heldList)
        mouseClick(child(popup.contentItem, "foldButton"))
        compare(stayGodModel.visible, false)
        compare(fakeCallLog.countOf("stayGodModel", "payOrder"), 0)
    }

    // --- the order guide ---

    function test_guideHeight_data() {
        return [
            { tag: "none", count: 0, height: 290 },
            { tag: "one", count: 1, height: 290 },
            { tag: "two", count: 2, height: 290 },
            { tag: "three", count: 3, height: 348 },
            { tag: "four", count: 4, height: 406 },
            { tag: "nine", count: 9, height: 406 }
        ]
    }

    function test_guideHeight(data) {
        voiceGuideModel.count = data.count
        var popup = createPopup(guide)
        compare(popup.width, 312)
        compare(popup.height, data.height)
        verify(popup.parent === hvlChatroom)
        compare(popup.y, (708 - data.height) / 2)
    }

    function test_guideScrollsFromFourTalents() {
        for (var i = 3; i < 6; ++i)
            voiceGuideModel.guideList.append({ avatar: "", nickname: "大神" + i, tagUrl: "", priceDesc: "90" })
        voiceGuideModel.count = 6
        var popup = createPopup(guide)
        var talents = child(popup.contentItem, "talents")
        compare(talents.count, 6)
        verify(talents.contentHeight > talents.height)
    }

    function test_guideButtons_data() {
        return [
            { tag: "not now", button: "refuseButton", method: "refuseInvite", open: false },
            { tag: "invite and enter", button: "inviteButton", method: "inviteEnterRoom", open: true }
        ]
    }

    function test_guideButtons(data) {
        var popup = createPopup(guide)
        mouseClick(child(popup.contentItem, data.button))
        compare(argsOf("voiceGuideModel", data.method), [[]])
        tryCompare(popup, "opened", data.open)
        // The guide leaves its flag to the model.
        compare(voiceGuideModel.isVisible, true)
    }

    // --- the invitation notice ---

    function test_invitationShows() {
        var window = create(invitation)
        compare(window.visible, true)
        compare(window.width, 400)
        compare(window.height, 280)
        compare(window.windowTitle, "接单提醒")
        compare(child(window, "nickname").text, "南栀")
    }

    function test_invitationCloses_data() {
        return [
            { tag: "join", button: "joinButton", joins: 1 },
            { tag: "frame's close", button: "closeButton", joins: 0 }
        ]
    }

    function test_invitationCloses(data) {
        var window = create(invitation)
        waitForRendering(window)
        mouseClick(child(window, data.button))
        compare(fakeCallLog.countOf("globalImNotify", "joinVoiceOrderBossRoom"), data.joins)
        compare(window.visible, false)
        compare(globalImNotify.voiceVisible, false)
    }
}
