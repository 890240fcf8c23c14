import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Voice"
import "qrc:/qml/ChatRoom/Order"

// The pushing page of both twins: pushing to more talents, seat cells, held
// rows, price rows and window, the end reasons, and the buttons that follow
// the held count and the payment state.
TestCase {
    id: testCase

    name: "Pushing"
    when: windowShown
    width: 400
    height: 589

    Component { id: voicePage; VoicePOPageTwo { width: 400; height: 589 } }
    Component { id: plainPage; POPageTwo { width: 400; height: 589 } }
    Component { id: voiceSeat; VoiceSeatTakenAva {} }
    Component { id: plainSeat; SeatTakenAva {} }
    Component { id: voiceRow; VoiceTakenUser {} }
    Component { id: plainRow; TakenUser {} }
    Component { id: priceRow; DiamdUser {} }
    Component { id: priceWindow; DiamdIssueView {} }
    Component { id: voiceReasons; VoiceOrderReasonView {} }
    Component { id: plainReasons; OrderReasonView {} }

    SignalSpy {
        id: seatClicks

        signalName: "clicked"
    }

    readonly property var twins: ({
        voice: { page: voicePage, seat: voiceSeat, row: voiceRow, reasons: voiceReasons,
                 model: "PushVoiceQmlModel", object: PushVoiceQmlModel },
        plain: { page: plainPage, seat: plainSeat, row: plainRow, reasons: plainReasons,
                 model: "PushOrderQmlModel", object: PushOrderQmlModel }
    })

    function init() {
        fakeCallLog.clear()
        seatClicks.clear()
        var models = [PushVoiceQmlModel, PushOrderQmlModel]
        for (var i = 0; i < models.length; ++i) {
            models[i].pushmoretiming = 0
            models[i].taknTalentCount = 0
            models[i].curCatebigGod = 0
            models[i].zvCoinpayIdenty = 1
        }
        gameOrderBillModel.showSendOrder = false
        OrderDataTransfer.curLowestPrice = 50
    }

    // Items go into the test window; windows stand alone, shown when a test opens them.
    function create(component, properties) {
        var object = createTemporaryObject(component, testCase.parent, properties || {})
        verify(object !== null)
        return object
    }

    function createWindow(component) {
        var window = createTemporaryObject(component, testCase)
        verify(window !== null)
        window.showAndActive()
        waitForRendering(window.contentItem)
        return window
    }

    function createPage(twin) {
        var page = create(twins[twin].page)
        waitForRendering(page)
        return page
    }

    function child(parent, name) {
        var found = findChild(parent, name)
        verify(found !== null, name)
        return found
    }

    function callsOf(object, method) {
        return fakeCallLog.callsOf(object, method).map(function (call) { return call.args })
    }

    function typeInto(field, text) {
        field.forceActiveFocus()
        field.cursorPosition = field.length
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function bothTwins() {
        return [ { tag: "voice", twin: "voice" }, { tag: "plain", twin: "plain" } ]
    }

    // Pushing to more talents

    function test_pushMore_data() {
        var rows = []
        var cases = [
            { seconds: 30, enabled: false, text: "推送给更多大神(30)" },
            { seconds: 1, enabled: false, text: "推送给更多大神(1)" },
            { seconds: 0, enabled: true, text: "推送给更多大神" },
            { seconds: -3, enabled: true, text: "推送给更多大神" }
        ]
        for (var twin in twins)
            for (var i = 0; i < cases.length; ++i)
                rows.push({ tag: twin + " " + cases[i].seconds, twin: twin, seconds: cases[i].seconds,
                            enabled: cases[i].enabled, text: cases[i].text })
        return rows
    }

    function test_pushMore(data) {
        var object = twins[data.twin].object
        object.pushmoretiming = data.seconds
        object.timetiming = "04:59"
        object.godnumber = "已有3位大神接单"
        var page = createPage(data.twin)
        compare(child(page, "countdown").text, "04:59")
        compare(child(page, "godNumber").text, "已有3位大神接单")

        var button = child(page, "pushMoreButton")
        compare(button.enabled, data.enabled)
        compare(button.textStr, data.text)
        mouseClick(button)
        compare(callsOf(twins[data.twin].model, "pushOrder"), data.enabled ? [[]] : [])
    }

    // Seat cells

    function test_seatCell_data() {
        var rows = []
        var cases = [
            { tag: "empty", uid: "", ava: "", nick: "", taken: false, badge: false, clicked: null },
            { tag: "uid undefined", uid: "undefined", ava: "", nick: "", taken: false, badge: false, clicked: null },
            { tag: "held", uid: "10001", ava: "qrc:/host/sample/avatar.png", nick: "小鹿", taken: true,
              badge: true, clicked: false },
            { tag: "unheld", uid: "10003", ava: "qrc:/host/sample/avatar.png", nick: "南风", taken: false,
              badge: true, clicked: true }
        ]
        for (var twin in twins)
            for (var i = 0; i < cases.length; ++i) {
                var row = Object.assign({}, cases[i])
                row.tag = twin + " " + row.tag
                row.twin = twin
                rows.push(row)
            }
        return rows
    }

    function test_seatCell(data) {
        var cell = create(twins[data.twin].seat, { proUid: data.uid, proava: data.ava, pronick: data.nick,
                                                    protaken: data.taken, proHvlNo: "8820461" })
        seatClicks.target = cell
        var nick = child(cell, "seatNick")
        compare(nick.text, data.nick === "" ? "等待上麦" : data.nick)
        compare(String(nick.color), data.nick === "" ? "#747578" : "#e8e8e9")
        compare(child(cell, "seatAvatar").avaImageSource,
                data.ava === "" ? "qrc:/resource/seat/empty_seat_r54.png" : data.ava)
        compare(child(cell, "takenVeil").visible, data.taken)
        var badge = child(cell, "takenBadge")
        compare(badge.visible, data.badge)
        if (data.badge)
            compare(String(badge.source), data.taken ? "qrc:/resource/chatroom/order/be_taken_icon.png"
                                                     : "qrc:/resource/chatroom/order/be_untaken_icon.png")

        mouseClick(cell)
        if (data.clicked === null) {
            compare(seatClicks.count, 0)
        } else {
            compare(seatClicks.count, 1)
            compare(Array.prototype.slice.call(seatClicks.signalArguments[0]), [data.ava, data.nick, "8820461", data.uid, data.clicked])
        }
    }

    function test_seatGridReportsHold_data() {
        return bothTwins()
    }

    function test_seatGridReportsHold(data) {
        var page = createPage(data.twin)
        // The fake's first seat is held, the last one empty.
        mouseClick(child(page, "seat_0"))
        mouseClick(child(page, "seat_1"))
        mouseClick(child(page, "seat_3"))
        compare(callsOf(twins[data.twin].model, "saveTakenRecord"), [
            ["qrc:/host/sample/avatar.png", "小鹿乱撞", "8820461", "10001", false],
            ["qrc:/host/sample/avatar.png", "南风知我意", "8820519", "10003", true]
        ])
    }

    // Held rows

    function test_heldRow_data() {
        var rows = []
        var cases = [
            { tag: "on seat", zv: false, onSeat: true, taken: true, zvTag: false, seatTag: true },
            { tag: "brand talent on seat", zv: true, onSeat: true, taken: true, zvTag: true, seatTag: false },
            { tag: "brand talent off seat", zv: true, onSeat: false, taken: false, zvTag: true, seatTag: false },
            { tag: "off seat", zv: false, onSeat: false, taken: false, zvTag: false, seatTag: false },
            // Rows may carry 1 and 0 for true and false.
            { tag: "on seat as 1", zv: 0, onSeat: 1, taken: true, zvTag: false, seatTag: true },
            { tag: "brand talent as 1 on seat as 1", zv: 1, onSeat: 1, taken: true, zvTag: true, seatTag: false },
            { tag: "brand talent as 1 off seat as 0", zv: 1, onSeat: 0, taken: false, zvTag: true, seatTag: false }
        ]
        for (var twin in twins)
            for (var i = 0; i < cases.length; ++i) {
                var row = Object.assign({}, cases[i])
                row.tag = twin + " " + row.tag
                row.twin = twin
                rows.push(row)
            }
        return rows
    }

    function test_heldRow(data) {
        var properties = { proAvaUrl: "qrc:/host/sample/avatar.png", proNickName: "晚风", proHvlNo: "8820733",
                           proUid: "10002", proUserIsOnSeat: data.onSeat, proTaken: data.taken }
        if (data.twin === "voice")
            properties.proIsZvGod = data.zv
        var row = create(twins[data.twin].row, properties)
        var model = twins[data.twin].model

        // The plain row knows no brand talents: on a seat is all it tells.
        var zvTag = findChild(row, "zvGodTag")
        compare(zvTag !== null && zvTag.visible, data.twin === "voice" && data.zvTag)
        compare(child(row, "onSeatTag").visible, data.twin === "voice" ? data.seatTag : !!data.onSeat)

        var holdOn = child(row, "holdOnButton")
        compare(holdOn.enabled, !data.onSeat)
        mouseClick(holdOn)
        compare(callsOf(model, "holdOnGod"), data.onSeat ? [] : [["10002"]])

        var take = child(row, "takeButton")
        compare(take.textStr, data.taken ? "取消" : "暂留")
        mouseClick(take)
        compare(callsOf(model, "saveTakenRecord"),
                [["qrc:/host/sample/avatar.png", "晚风", "8820733", "10002", !data.taken]])
    }

    function test_heldRowWithoutUid_data() {
        var rows = []
        var uids = [ { tag: "empty", uid: "" }, { tag: "null", uid: null }, { tag: "text undefined", uid: "undefined" } ]
        for (var twin in twins)
            for (var i = 0; i < uids.length; ++i)
                rows.push({ tag: twin + " " + uids[i].tag, twin: twin, uid: uids[i].uid })
        return rows
    }

    function test_heldRowWithoutUid(data) {
        var row = create(twins[data.twin].row, { proUid: data.uid, proTaken: true })
        mouseClick(child(row, "takeButton"))
        compare(fakeCallLog.countOf(twins[data.twin].model, "saveTakenRecord"), 0)
    }

    function test_heldListRows_data() {
        return bothTwins()
    }

    // The list feeds each row, the abnormal line following the row's `isAbnormal`.
    function test_heldListRows(data) {
        var page = createPage(data.twin)
        var list = child(page, "takenList")
        var model = data.twin === "voice" ? VoiceTakenListModel : TakenListModel
        compare(list.count, model.count)
        model.setProperty(0, "isAbnormal", true)
        model.setProperty(1, "isAbnormal", false)
        var first = child(list, "taken_0")
        compare(first.proUid, model.get(0).uid)
        compare(child(first, "nickName").text, model.get(0).nickName)
        compare(child(first, "abnormalLine").visible, true)
        compare(child(first, "abnormalLine").text, "该大神状态异常，无法下单")
        compare(child(child(list, "taken_1"), "abnormalLine").visible, false)
        model.setProperty(0, "isAbnormal", false)
        compare(child(first, "abnormalLine").visible, false)
    }

    function test_heldListScrollBar_data() {
        return bothTwins()
    }

    // The held list scrolls with the shared scroll bar.
    function test_heldListScrollBar(data) {
        var list = child(createPage(data.twin), "takenList")
        var bar = list.ScrollBar.vertical
        verify(bar !== null, "a vertical scroll bar")
        compare(bar.objectName, "takenScrollBar")
        compare(bar.scrollWidth, 5, "the shared scroll bar")
    }

    // Price rows and window

    function test_priceRow_data() {
        return [
            { tag: "below", input: "80", warns: true },
            { tag: "at the lowest", input: "100", warns: false },
            { tag: "above", input: "250", warns: false },
            { tag: "zero", input: "0", warns: true },
            { tag: "letters dropped", input: "1a2b0c", warns: false, text: "120" },
            { tag: "nine nines", input: "999999999", warns: false },
            { tag: "ten digits cut", input: "1234567890", warns: false, text: "123456789" },
            { tag: "minus dropped", input: "-150", warns: false, text: "150" }
        ]
    }

    function test_priceRow(data) {
        OrderDataTransfer.curLowestPrice = 100
        var row = create(priceRow, { proUid: "10002", proHvlNo: "8820733", proNickName: "晚风" })
        var field = child(row, "priceField")
        var warning = child(row, "priceWarning")
        compare(field.placeholderText, "请输入大神价格")
        compare(field.maximumLength, 10)
        compare(warning.visible, false)
        compare(child(row, "coinHint").visible, false)

        typeInto(field, data.input)
        var text = data.text !== undefined ? data.text : data.input
        compare(field.text, text)
        compare(warning.visible, data.warns)
        compare(warning.text, "低于品类最低价格100钻石")
        var calls = callsOf("PushVoiceQmlModel", "onPayDiamondChanged")
        compare(calls[calls.length - 1], ["10002", text])
    }

    function test_priceRowEmptied() {
        OrderDataTransfer.curLowestPrice = 100
        var row = create(priceRow, { proUid: "10002" })
        var field = child(row, "priceField")
        typeInto(field, "150")
        compare(child(row, "priceWarning").visible, false)
        fakeCallLog.clear()

        // An emptied field counts as 0: under the lowest price.
        PushVoiceQmlModel.sigClosePriceSendInterface()
        compare(field.text, "")
        compare(callsOf("PushVoiceQmlModel", "onPayDiamondChanged"), [["10002", ""]])
        compare(child(row, "priceWarning").visible, true)
    }

    function test_priceRowCoinPaid() {
        OrderDataTransfer.curLowestPrice = 100
        var row = create(priceRow, { proUid: "10001", proNeedPay: false })
        compare(child(row, "priceBox").visible, false)
        var hint = child(row, "coinHint")
        compare(hint.visible, true)
        compare(hint.text, "需通过Zelvani币或打赏点单")
        child(row, "priceField").text = "5"
        compare(child(row, "priceWarning").visible, false)
    }

    function test_priceWindow_data() {
        return [
            { tag: "prices sent", close: function () { PushVoiceQmlModel.sigClosePriceSendInterface() } },
            { tag: "dispatcher hidden", close: function () { PushVoiceQmlModel.sigShowDispatcher(false) } }
        ]
    }

    function test_priceWindow(data) {
        var window = createWindow(priceWindow)
        compare(window.visible, true)
        var list = child(window, "priceList")
        compare(list.count, FillPriceModel.count)
        var second = child(list, "priceRow_1")
        compare(second.proUid, FillPriceModel.get(1).uid)
        compare(second.proNeedPay, FillPriceModel.get(1).canEditPrice)

        mouseClick(child(window, "sendPriceButton"))
        compare(fakeCallLog.countOf("PushVoiceQmlModel", "onSendOrderPrice"), 1)

        PushVoiceQmlModel.sigShowDispatcher(true)
        compare(window.visible, true)
        data.close()
        compare(window.visible, false)
    }

    function test_priceWindowCloseButton() {
        var window = createWindow(priceWindow)
        mouseClick(child(window, "closeButton"))
        compare(window.visible, false)
    }

    // End reasons

    function test_endReason_data() {
        var rows = []
        var cases = [
            { tag: "reward default", option: null, sub: -1, sent: [3, null, -1] },
            { tag: "reward", option: "reasonPaid", sub: -1, sent: [3, null, -1] },
            { tag: "ordered", option: "reasonOrdered", sub: -1, sent: [2, null, -1] },
            { tag: "abandoned", option: "reasonAbandon", sub: 1, sent: [1, "没有合适的大神", 12] },
            { tag: "abandoned, then ordered", option: "reasonAbandon", sub: 0, then: "reasonOrdered",
              sent: [2, null, -1] }
        ]
        for (var twin in twins)
            for (var i = 0; i < cases.length; ++i) {
                var row = Object.assign({}, cases[i])
                row.tag = twin + " " + row.tag
                row.twin = twin
                rows.push(row)
            }
        return rows
    }

    function test_endReason(data) {
        var window = createWindow(twins[data.twin].reasons)
        if (data.option)
            mouseClick(child(window, data.option))
        if (data.sub !== -1) {
            compare(child(window, "abandonReasons").visible, true)
            mouseClick(child(child(window, "abandonReasons"), "abandonReason_" + data.sub))
        }
        if (data.then)
            mouseClick(child(window, data.then))

        var confirm = child(window, "confirmButton")
        compare(confirm.enabled, true)
        mouseClick(confirm)
        compare(callsOf(twins[data.twin].model, "sendStopReason"), [data.sent])
        compare(window.visible, false)

        // Back to the default choice for the next time.
        compare(window.reasonId, 3)
        compare(window.abandonId, -1)
        compare(child(window, "reasonPaid").checked, true)
        compare(child(window, "reasonAbandon").checked, false)
        compare(child(window, "abandonReasons").visible, false)
        compare(child(child(window, "abandonReasons"), "abandonReason_" + Math.max(data.sub, 0)).checked, false)
    }

    function test_abandonNeedsSubReason_data() {
        return bothTwins()
    }

    // Giving up without saying why must not end the dispatch with a reason
    // the host never chose: "确定" sends nothing, the window stays, and the
    // choice is back on "用户已打赏下单".
    function test_abandonNeedsSubReason(data) {
        var window = createWindow(twins[data.twin].reasons)
        mouseClick(child(window, "reasonAbandon"))
        compare(child(window, "abandonReasons").visible, true)
        var confirm = child(window, "confirmButton")
        compare(confirm.enabled, true)
        mouseClick(confirm)
        compare(fakeCallLog.countOf(twins[data.twin].model, "sendStopReason"), 0)
        compare(window.visible, true)
        compare(window.reasonId, 3)
        compare(window.abandonId, -1)
        compare(child(window, "reasonPaid").checked, true)
        compare(child(window, "reasonAbandon").checked, false)
        compare(child(window, "abandonReasons").visible, false)
        // The next confirmation sends the choice shown.
        mouseClick(confirm)
        compare(callsOf(twins[data.twin].model, "sendStopReason"), [[3, null, -1]])
        compare(window.visible, false)
    }

    function test_stopOrder_data() {
        return bothTwins()
    }

    function test_stopOrder(data) {
        var page = createPage(data.twin)
        mouseClick(child(page, "stopOrderButton"))
        compare(fakeCallLog.countOf(twins[data.twin].model, "stopOrder"), 1)
        var reasons = child(page, "reasonView")
        compare(reasons.visible, false)
        twins[data.twin].object.sigShowReason()
        compare(reasons.visible, true)
        reasons.hide()
    }

    // The price and send buttons

    function test_fillPriceButton_data() {
        return [
            { tag: "held while unpaid", steps: [["count", 2]], fill: true },
            { tag: "none held", steps: [["count", 2], ["count", 0]], fill: false },
            { tag: "paid", steps: [["count", 2], ["status", "2"]], fill: false },
            { tag: "unpaid again stays off", steps: [["count", 2], ["status", "2"], ["status", "1"]], fill: false },
            { tag: "held count after unpaid", steps: [["count", 2], ["status", "2"], ["status", "1"], ["count", 3]],
              fill: true },
            { tag: "held count while paid", steps: [["status", "2"], ["count", 2]], fill: false },
            { tag: "dispatch ended", steps: [["count", 2], ["stopped"]], fill: false, status: "0" },
            { tag: "after the end", steps: [["status", "2"], ["stopped"], ["count", 1]], fill: true, status: "0" }
        ]
    }

    function test_fillPriceButton(data) {
        var page = createPage("voice")
        var button = child(page, "fillPriceButton")
        compare(button.visible, false)
        for (var i = 0; i < data.steps.length; ++i) {
            var step = data.steps[i]
            if (step[0] === "count")
                PushVoiceQmlModel.taknTalentCount = step[1]
            else if (step[0] === "status")
                PushVoiceQmlModel.sigContractStatusChanged(step[1])
            else
                PushVoiceQmlModel.sigQmlStopOrderSuccess()
        }
        compare(button.visible, data.fill)
        compare(button.enabled, data.fill)
        if (data.status !== undefined)
            compare(page.proPayStatus, data.status)
        if (data.fill) {
            waitForRendering(page)
            mouseClick(button)
            var priceView = child(page, "priceView")
            compare(priceView.visible, true)
            priceView.hide()
        }
    }

    function test_sendOrderButton_data() {
        return [
            { tag: "coin pricing", coin: 1, bigGod: 0, show: true, fill: false, shown: true },
            { tag: "big-god category", coin: 0, bigGod: 1, show: true, fill: false, shown: true },
            { tag: "neither", coin: 0, bigGod: 0, show: true, fill: false, shown: false },
            { tag: "bill not ready", coin: 1, bigGod: 1, show: false, fill: false, shown: false },
            { tag: "prices to fill", coin: 1, bigGod: 1, show: true, fill: true, shown: false }
        ]
    }

    function test_sendOrderButton(data) {
        PushVoiceQmlModel.zvCoinpayIdenty = data.coin
        PushVoiceQmlModel.curCatebigGod = data.bigGod
        gameOrderBillModel.showSendOrder = data.show
        var page = createPage("voice")
        if (data.fill)
            PushVoiceQmlModel.taknTalentCount = 2
        var button = child(page, "sendOrderButton")
        compare(button.visible, data.shown)
        if (data.shown) {
            waitForRendering(page)
            mouseClick(button)
            compare(fakeCallLog.countOf("gameOrderBillModel", "sendOrder"), 1)
        }
    }

    // The plain twin has no prices: its send button follows the bill alone.
    function test_plainActionBar_data() {
        return [
            { tag: "bill ready", show: true, coin: 0 },
            { tag: "bill not ready", show: false, coin: 1 }
        ]
    }

    function test_plainActionBar(data) {
        PushOrderQmlModel.zvCoinpayIdenty = data.coin
        gameOrderBillModel.showSendOrder = data.show
        var page = createPage("plain")
        compare(findChild(page, "fillPriceButton"), null)
        compare(findChild(page, "priceView"), null)
        compare(page.proPayStatus, undefined)
        PushOrderQmlModel.taknTalentCount = 2
        PushOrderQmlModel.sigContractStatusChanged("2")
        compare(child(page, "sendOrderButton").visible, data.show)
        compare(child(page, "actionBar").color, Qt.rgba(0, 0, 0, 0))
    }
}
