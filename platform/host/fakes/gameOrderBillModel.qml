import QtQml 2.12
import QtQml.Models 2.12

// The bill of the current dispatch order: one row per talent with the amount
// the boss orders, the totals, and the order's payment state. The counters
// keep every amount within its row's bounds, as the order logic does.
ListModel {
    // 0 not yet confirmed; 1 confirmed, waiting for payment; 2 paid; above 2
    // payment failed.
    property int orderStatus: 0
    property real orderPrice: 60
    property real orderDiscount: 10
    // The best discount is still being computed.
    property bool queryBonus: false
    // No talent of the order can be ordered.
    property bool allGodAbnormal: false
    property real payablePrice: 50
    // 1 the balance covers the order; 0 it does not.
    property int balanceStatus: 1
    // The order may be sent to the boss for payment.
    property bool showSendOrder: false

    // Show the bill; hide it.
    signal popup()
    signal unshow()

    function clampedAmount(index, value) {
        var row = get(index)
        return Math.max(row.minCount, Math.min(row.maxCount, value))
    }

    function addOrderCount(index) {
        fakeCallLog.record("gameOrderBillModel", "addOrderCount", [index])
        if (index >= 0 && index < count)
            setProperty(index, "amount", clampedAmount(index, get(index).amount + 1))
    }

    function delOrderCount(index) {
        fakeCallLog.record("gameOrderBillModel", "delOrderCount", [index])
        if (index >= 0 && index < count)
            setProperty(index, "amount", clampedAmount(index, get(index).amount - 1))
    }

    // Typed text: an amount inside the row's bounds is taken, anything else
    // leaves the amount as it was.
    function setOrderCount(index, text) {
        fakeCallLog.record("gameOrderBillModel", "setOrderCount", [index, text])
        var value = Number(text)
        if (index < 0 || index >= count || text === "" || !Number.isInteger(value))
            return
        if (value === clampedAmount(index, value))
            setProperty(index, "amount", value)
    }

    function ensureOrder() {
        fakeCallLog.record("gameOrderBillModel", "ensureOrder", [])
    }

    function payOrder() {
        fakeCallLog.record("gameOrderBillModel", "payOrder", [])
    }

    function sendOrder() {
        fakeCallLog.record("gameOrderBillModel", "sendOrder", [])
    }

    ListElement {
        avatar: "qrc:/resource/common/default_avatar.png"; nickname: "小鹿乱撞"
        unitPrice: 20; unitDesc: "局"; vipIcon: ""; couponDiscount: 0; abnormal: false
        amount: 1; minCount: 1; maxCount: 10
    }
    ListElement {
        avatar: "qrc:/resource/common/default_avatar.png"; nickname: "晚风"
        unitPrice: 40; unitDesc: "小时"; vipIcon: ""; couponDiscount: 10; abnormal: false
        amount: 1; minCount: 1; maxCount: 5
    }
}
