import QtQml 2.15

// What the order logic does with a payment, from the user's diamonds (the
// wallet): an unpaid order is paid at once and waits for the talent; a new
// order is placed, paid, and the window shows it first among all orders.
// The write-order page's total is covered or not as the wallet stands; without
// enough the button reads "充值", and recharging lies outside the client.
QtObject {
    property Binding _priceEnough: Binding {
        target: createPurcharse
        property: "priceEnough"
        value: createPurcharse.sumPrice <= hostWallet.diamonds
    }

    // How long the talent has to accept a paid order, in seconds.
    property int acceptTime: 300

    function onItemPayPrice(price, count, orderId) {
        if (orderListModel.order(orderId).status !== 1)
            return
        if (!hostWallet.pay(Number(price) * Number(count))) {
            hostAnswers.toast(qsTr("余额不足"))
            return
        }
        orderListModel.updateOrder(orderId, { status: 2, statusname: qsTr("待接单"), statuscolor: "#FF16AEF0",
                                              remaintime: acceptTime })
        hostAnswers.toast(qsTr("支付成功"))
    }

    function createOrder() {
        if (!hostWallet.pay(createPurcharse.sumPrice)) {
            hostAnswers.unavailable()
            return
        }
        orderListModel.placeOrder({
            uid: createPurcharse.uid, ava: createPurcharse.avatar, nickname: createPurcharse.nickname,
            cateinfo: createPurcharse.selectedTalentLabelName, labelicon: "qrc:/host/sample/novice_badge.png",
            price: String(createPurcharse.defaultPrice), paycount: createPurcharse.curCount,
            status: 2, statusname: qsTr("待接单"), statuscolor: "#FF16AEF0", remaintime: acceptTime,
            complaintstatus: 0, appealstatus: 0, complaintid: "", appealid: "", complaintAndAppealText: "",
            complaintAndAppealTextColor: "#FFA2A3A5", isExpired: 0, btnsmodel: []
        })
        hostAnswers.toast(qsTr("下单成功"))
        BossOrderRecordModel.turnTo(0, qsTr("我的订单"))
        BossOrderRecordModel.curTabNo = 0
        orderListModel.loadTab(0)
    }
}
