import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Voice"

// The order bill (rows, counters, confirm and pay bars, showing and hiding)
// and the coin pay window the boss-pay card opens.
TestCase {
    id: testCase

    // The coin pay window reads its order's payment state by this name, as
    // it does inside the boss-pay card.
    property string orderpaystatus: "1"

    name: "Bill"
    when: windowShown
    width: 400
    height: 400

    Component { id: billWindow; GameOrderBillView {} }
    Component { id: coinWindow; ZvCoinPayView {} }

    function talent(properties) {
        var row = { avatar: "qrc:/resource/common/default_avatar.png", nickname: "小鹿乱撞",
                    unitPrice: 20, unitDesc: "局", vipIcon: "", couponDiscount: 0, abnormal: false,
                    amount: 1, minCount: 1, maxCount: 5 }
        for (var key in properties)
            row[key] = properties[key]
        return row
    }

    function fillBill(rows) {
        gameOrderBillModel.clear()
        for (var i = 0; i < rows.length; ++i)
            gameOrderBillModel.append(talent(rows[i]))
    }

    function init() {
        fakeCallLog.clear()
        fillBill([{}])
        gameOrderBillModel.orderStatus = 0
        gameOrderBillModel.orderPrice = 60
        gameOrderBillModel.orderDiscount = 10
        gameOrderBillModel.queryBonus = false
        gameOrderBillModel.allGodAbnormal = false
        gameOrderBillModel.payablePrice = 50
        gameOrderBillModel.balanceStatus = 1
        orderInfoEntry.visible = true
        orderpaystatus = "1"
    }

    function createBill() {
        var window = createTemporaryObject(billWindow, testCase)
        verify(window !== null)
        compare(window.visible, false)
        window.showAndActive()
        waitForRendering(window.contentItem)
        return window
    }

    function child(parent, name) {
        var found = findChild(parent, name)
        verify(found !== null, name)
        return found
    }

    function row(window, index) {
        var list = child(window.contentItem, "talents")
        list.positionViewAtIndex(index, ListView.Contain)
        return child(list, "talent" + index)
    }

    function argsOf(object, method) {
        return fakeCallLog.callsOf(object, method).map(function (call) { return call.args })
    }

    // --- the list and the window's height ---

    function test_heights_data() {
        return [
            { tag: "one row", rows: 1, list: 56, window: 161, scrolls: false },
            { tag: "three rows", rows: 3, list: 168, window: 273, scrolls: false },
            { tag: "six rows", rows: 6, list: 336, window: 441, scrolls: false },
            { tag: "seven rows, at the limit", rows: 7, list: 366, window: 471, scrolls: true },
            { tag: "ten rows", rows: 10, list: 366, window: 471, scrolls: true }
        ]
    }

    function test_heights(data) {
        var rows = []
        for (var i = 0; i < data.rows; ++i)
            rows.push({ nickname: "大神" + i })
        fillBill(rows)
        var window = createBill()
        var list = child(window.contentItem, "talents")
        compare(list.height, data.list)
        compare(window.height, data.window)
        compare(list.y, 57)
        compare(list.contentHeight, data.rows * 56)
        compare(list.contentHeight > list.height, data.scrolls)
        if (data.scrolls) {
            list.positionViewAtEnd()
            compare(list.contentY, data.rows * 56 - data.list)
        }
        // Rows added later grow the window up to the limit.
        gameOrderBillModel.append(talent({}))
        tryCompare(window, "height", Math.min((data.rows + 1) * 56, 366) + 105)
    }

    // --- the bars by order and balance state ---

    function test_bars_data() {
        var rows = [
            { order: -1, balance: 1, confirm: true, counter: false, unit: true, coupon: false },
            { order: 0, balance: 1, confirm: true, counter: true, unit: true, coupon: false },
            { order: 0, balance: 0, confirm: true, counter: true, unit: true, coupon: false },
            { order: 1, balance: 1, label: "应付: ", pay: true, shortage: false, state: "" },
            { order: 1, balance: 0, label: "应付: ", pay: false, shortage: true, state: "" },
            // A paid order is not offered for payment again, whatever the balance.
            { order: 2, balance: 1, label: "实付: ", pay: false, shortage: false, state: "已支付" },
            { order: 2, balance: 0, label: "实付: ", pay: false, shortage: false, state: "已支付" },
            { order: 3, balance: 1, label: "应付: ", pay: true, shortage: false, state: "支付失败" },
            { order: 3, balance: 0, label: "应付: ", pay: false, shortage: false, state: "支付失败" }
        ]
        for (var i = 0; i < rows.length; ++i) {
            rows[i].tag = "order " + rows[i].order + ", balance " + rows[i].balance
            if (rows[i].confirm === undefined) {
                rows[i].confirm = false
                rows[i].counter = false
                rows[i].unit = false
                rows[i].coupon = true
            }
        }
        return rows
    }

    function test_bars(data) {
        fillBill([{ couponDiscount: 5, amount: 2 }])
        gameOrderBillModel.orderStatus = data.order
        gameOrderBillModel.balanceStatus = data.balance
        var window = createBill()
        var bar = window.contentItem
        compare(child(bar, "confirmBar").visible, data.confirm)
        compare(child(bar, "payBar").visible, !data.confirm)
        if (data.confirm) {
            compare(child(bar, "orderPrice").text, "60")
            compare(child(bar, "orderDiscount").text, "10")
            compare(child(bar, "confirmButton").visible, true)
        } else {
            compare(child(bar, "payLabel").text, data.label)
            compare(child(bar, "payablePrice").text, "50")
            compare(child(bar, "payButton").visible, data.pay)
            compare(child(bar, "shortage").visible, data.shortage)
            compare(child(bar, "payState").visible, data.state !== "")
            if (data.state !== "") {
                compare(child(bar, "payState").text, data.state)
                compare(String(child(bar, "payState").color), data.state === "已支付" ? "#d4d4d5" : "#f35542")
            }
        }

        // The row: counters only at exactly 0, else the amount; the unit
        // before confirmation, the coupon after it.
        var talentRow = row(window, 0)
        compare(child(talentRow, "counter").visible, data.counter)
        compare(child(talentRow, "amount").visible, !data.counter)
        compare(child(talentRow, "amountText").text, "2")
        compare(child(talentRow, "price").text, data.unit ? "20币/局" : "20币")
        compare(child(talentRow, "couponDiscount").visible, data.coupon)
        compare(child(talentRow, "couponDiscount").text, "已减5币")
    }

    function test_barButtons_data() {
        return [
            { tag: "confirm", order: 0, button: "confirmButton", method: "ensureOrder" },
            { tag: "pay", order: 1, button: "payButton", method: "payOrder" },
            { tag: "pay again after a failure", order: 3, button: "payButton", method: "payOrder" }
        ]
    }

    function test_barButtons(data) {
        gameOrderBillModel.orderStatus = data.order
        var window = createBill()
        mouseClick(child(window.contentItem, data.button))
        compare(argsOf("gameOrderBillModel", data.method), [[]])
    }

    function test_noConfirmWhileEveryTalentIsAbnormal() {
        gameOrderBillModel.allGodAbnormal = true
        var window = createBill()
        compare(child(window.contentItem, "confirmBar").visible, true)
        compare(child(window.contentItem, "confirmButton").visible, false)
    }

    function test_queryBonus_data() {
        return [
            { tag: "computed", query: false },
            { tag: "being computed", query: true }
        ]
    }

    function test_queryBonus(data) {
        gameOrderBillModel.queryBonus = data.query
        var window = createBill()
        compare(child(window.contentItem, "discount").visible, !data.query)
        compare(child(window.contentItem, "queryingBonus").visible, data.query)
    }

    function test_vipBadge_data() {
        return [
            { tag: "none", icon: "", shown: false },
            { tag: "a badge", icon: "qrc:/resource/chatroom/order/be_taken_icon.png", shown: true }
        ]
    }

    function test_vipBadge(data) {
        fillBill([{ vipIcon: data.icon }])
        var window = createBill()
        compare(child(row(window, 0), "vipIcon").visible, data.shown)
    }

    // --- abnormal rows ---

    function test_abnormalRow_data() {
        return [
            { tag: "before confirmation", order: 0 },
            { tag: "waiting for payment", order: 1 },
            { tag: "paid", order: 2 }
        ]
    }

    function test_abnormalRow(data) {
        fillBill([{ abnormal: true }, {}])
        gameOrderBillModel.orderStatus = data.order
        var window = createBill()
        var abnormal = row(window, 0)
        compare(child(abnormal, "abnormal").visible, true)
        compare(child(abnormal, "counter").visible, false)
        compare(child(abnormal, "amount").visible, false)
        var normal = row(window, 1)
        compare(child(normal, "abnormal").visible, false)
        compare(child(normal, "counter").visible, data.order === 0)
        compare(child(normal, "amount").visible, data.order !== 0)
    }

    // --- the counters ---

    function test_counterPictures_data() {
        var base = "qrc:/resource/chatroom/order/"
        return [
            { tag: "at the smallest amount", amount: 1, minus: base + "qv_icon_minus_d.png", plus: base + "qv_icon_add.png" },
            { tag: "between the bounds", amount: 3, minus: base + "qv_icon_minus.png", plus: base + "qv_icon_add.png" },
            { tag: "at the largest amount", amount: 5, minus: base + "qv_icon_minus.png", plus: base + "qv_icon_add_d.png" }
        ]
    }

    function test_counterPictures(data) {
        fillBill([{}, { amount: data.amount }])
        var window = createBill()
        var counter = row(window, 1)
        compare(child(counter, "minusButton").backImageNormal, data.minus)
        compare(child(counter, "plusButton").backImageNormal, data.plus)
        compare(child(counter, "amountField").text, String(data.amount))

        // At the bounds too the click reaches the model, which keeps the bounds.
        mouseClick(child(counter, "minusButton"))
        mouseClick(child(counter, "plusButton"))
        compare(argsOf("gameOrderBillModel", "delOrderCount"), [[1]])
        compare(argsOf("gameOrderBillModel", "addOrderCount"), [[1]])
    }

    // The field follows the model's amount, and every change of its text is
    // reported, the model's own too (a step, an amount it set): the model
    // prices what the bill reports. The amount the row is made with is not a
    // change; a click only asks the model.
    function test_counterFollowsTheModel_data() {
        return [
            { tag: "the model sets an amount", change: function() { gameOrderBillModel.setProperty(0, "amount", 3) },
              text: "3", calls: [[0, "3"]] },
            { tag: "the model steps up and back", change: function() {
                gameOrderBillModel.setProperty(0, "amount", 2)
                gameOrderBillModel.setProperty(0, "amount", 1)
              }, text: "1", calls: [[0, "2"], [0, "1"]] },
            { tag: "a click on plus", change: function(window) { mouseClick(child(row(window, 0), "plusButton")) },
              text: "1", calls: [], add: [[0]] }
        ]
    }

    function test_counterFollowsTheModel(data) {
        var window = createBill()
        var field = child(row(window, 0), "amountField")
        compare(field.text, "1")
        compare(argsOf("gameOrderBillModel", "setOrderCount"), [])
        data.change(window)
        compare(field.text, data.text)
        compare(argsOf("gameOrderBillModel", "setOrderCount"), data.calls)
        compare(argsOf("gameOrderBillModel", "addOrderCount"), data.add || [])
    }

    function test_typedAmount_data() {
        return [
            { tag: "within the bounds", max: 5, keys: "4", text: "4", calls: [[0, "4"]] },
            { tag: "above the largest", max: 5, keys: "7", text: "2", calls: [] },
            { tag: "two digits within", max: 12, keys: "12", text: "12", calls: [[0, "1"], [0, "12"]] },
            { tag: "two digits above", max: 12, keys: "13", text: "1", calls: [[0, "1"]] },
            { tag: "not a digit", max: 5, keys: "a", text: "2", calls: [] }
        ]
    }

    function test_typedAmount(data) {
        fillBill([{ amount: 2, maxCount: data.max }])
        var window = createBill()
        var field = child(row(window, 0), "amountField")
        field.forceActiveFocus()
        field.selectAll()
        for (var i = 0; i < data.keys.length; ++i)
            keyClick(data.keys[i])
        compare(field.text, data.text)
        compare(argsOf("gameOrderBillModel", "setOrderCount"), data.calls)
    }

    function test_emptiedAmountShowsTheModelsOnCommit() {
        fillBill([{ amount: 3 }])
        var window = createBill()
        var field = child(row(window, 0), "amountField")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        compare(field.text, "")
        compare(argsOf("gameOrderBillModel", "setOrderCount"), [[0, ""]])
        keyClick(Qt.Key_Return)
        compare(field.text, "3")
        // Going back to the kept amount is a change of the text as well.
        compare(argsOf("gameOrderBillModel", "setOrderCount"), [[0, ""], [0, "3"]])
    }

    // --- showing and hiding ---

    function test_showAndHide_data() {
        return [
            { tag: "bill model's popup", show: function () { gameOrderBillModel.popup() } },
            { tag: "entry's order detail", show: function () { orderInfoEntry.showOrderDetail() } }
        ]
    }

    function test_showAndHide(data) {
        var window = createTemporaryObject(billWindow, testCase)
        compare(window.visible, false)
        data.show()
        compare(window.visible, true)
        gameOrderBillModel.unshow()
        compare(window.visible, false)
    }

    function test_foldButtonHides() {
        var window = createBill()
        mouseClick(child(window.contentItem, "foldButton"))
        compare(window.visible, false)
    }

    // --- the coin pay window ---

    function createCoinWindow() {
        var window = createTemporaryObject(coinWindow, testCase, {
            bossid: "20002", contractid: "C1", zvbalance: "500", diamondbalance: "1200",
            balancestatus: "2", diamondtotal: "240" })
        verify(window !== null)
        compare(window.visible, false)
        window.showAndActive()
        waitForRendering(window.contentItem)
        return window
    }

    function test_coinWindowShowsTheOrder() {
        var window = createCoinWindow()
        compare(window.width, 400)
        compare(window.height, 378)
        compare(child(window.contentItem, "diamondTotal").text, "240")
        compare(child(window.contentItem, "diamondBalance").text, "余额1200")
        compare(child(window.contentItem, "coinBalance").text, "余额:500(1Zelvani币=100钻石)")
    }

    function test_coinWindowClosesOncePaid_data() {
        return [
            { tag: "waiting for payment", status: "1", open: true },
            { tag: "paid", status: "2", open: false },
            { tag: "expired", status: "3", open: true }
        ]
    }

    function test_coinWindowClosesOncePaid(data) {
        var window = createCoinWindow()
        orderpaystatus = data.status
        // The signal's own argument is not what decides.
        PushVoiceQmlModel.sigContractStatusChanged(data.status === "2" ? "0" : "2")
        compare(window.visible, data.open)
    }

    function test_coinWindowButtons_data() {
        return [
            { tag: "recharge", button: "rechargeButton", method: "onRechargeNow", args: [""] },
            { tag: "pay", button: "payButton", method: "onPayNow", args: ["C1", "20002", 1] }
        ]
    }

    function test_coinWindowButtons(data) {
        var window = createCoinWindow()
        mouseClick(child(window.contentItem, data.button))
        compare(argsOf("PushVoiceQmlModel", data.method), [data.args])
    }

    function test_coinWindowCloseButton() {
        var window = createCoinWindow()
        mouseClick(child(window.contentItem, "closeButton"))
        compare(window.visible, false)
        compare(fakeCallLog.count, 0)
    }
}
