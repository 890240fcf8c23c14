import QtQml 2.12
import QtQml.Models 2.12

// The bill of the current dispatch order: one row per talent with the amount
// the boss orders, the totals, and the order's payment state. The actions
// only record; what the order logic does with them (the amounts kept within
// their bounds, the total) is its table (answers/gameOrderBillModelAnswers.qml).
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

    function addOrderCount(index) {
        fakeCallLog.record("gameOrderBillModel", "addOrderCount", [index])
    }

    function delOrderCount(index) {
        fakeCallLog.record("gameOrderBillModel", "delOrderCount", [index])
    }

    function setOrderCount(index, text) {
        fakeCallLog.record("gameOrderBillModel", "setOrderCount", [index, text])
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
