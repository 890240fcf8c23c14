import QtQml 2.12

// What the order logic does with a payment: the demo balance covers it, so
// an unpaid order is paid at once and waits for the talent; a new order is
// placed and the window shows the orders. Without enough balance the button
// reads "充值", and recharging lies outside the client.
QtObject {
    function onItemPayPrice(price, count, orderId) {
        var row = orderListModel.indexOf("orderid", orderId)
        if (row < 0)
            return
        orderListModel.setRowValue(row, "status", 2)
        orderListModel.setRowValue(row, "statusname", qsTr("待接单"))
        orderListModel.setRowValue(row, "statuscolor", "#FF16AEF0")
        hostAnswers.toast(qsTr("支付成功"))
    }

    function createOrder() {
        if (!createPurcharse.priceEnough) {
            hostAnswers.unavailable()
            return
        }
        hostAnswers.toast(qsTr("下单成功"))
        BossOrderRecordModel.turnTo(0, qsTr("我的订单"))
    }
}
