import QtQml 2.12

// What the order logic does with the bill: confirming fixes the amount to
// pay (the demo balance covers it), paying takes it, and the host's sending
// shows the bill to the boss.
QtObject {
    function ensureOrder() {
        var bill = gameOrderBillModel
        var total = 0
        for (var i = 0; i < bill.count; ++i)
            total += bill.get(i).unitPrice * bill.get(i).amount
        bill.orderPrice = total
        bill.payablePrice = Math.max(0, total - bill.orderDiscount)
        bill.balanceStatus = 1
        bill.orderStatus = 1
    }

    function payOrder() {
        gameOrderBillModel.orderStatus = 2
    }

    function sendOrder() {
        gameOrderBillModel.popup()
    }
}
