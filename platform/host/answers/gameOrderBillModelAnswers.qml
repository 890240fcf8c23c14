import QtQml 2.12

// What the order logic does with the bill: the counters step an amount
// within its row's bounds, a typed amount within them is taken (anything
// else leaves the amount as it was), and the total is the price of the
// amounts the bill reports back (the bill reports every change of an amount,
// its steps too); confirming fixes the amount to pay and tells whether the
// user's coins (the wallet) cover it, paying takes it from them, and the
// host's sending shows the bill to the boss.
QtObject {
    function addOrderCount(index) {
        _step(index, 1)
    }

    function delOrderCount(index) {
        _step(index, -1)
    }

    function setOrderCount(index, text) {
        var bill = gameOrderBillModel
        var value = Number(text)
        if (index < 0 || index >= bill.count || text === "" || !Number.isInteger(value))
            return
        var row = bill.get(index)
        if (value < row.minCount || value > row.maxCount)
            return
        if (row.amount !== value)
            bill.setProperty(index, "amount", value)
        bill.orderPrice = _total()
    }

    function _step(index, by) {
        var bill = gameOrderBillModel
        if (index < 0 || index >= bill.count)
            return
        var row = bill.get(index)
        var value = Math.max(row.minCount, Math.min(row.maxCount, row.amount + by))
        if (row.amount !== value)
            bill.setProperty(index, "amount", value)
    }

    function _total() {
        var bill = gameOrderBillModel
        var total = 0
        for (var i = 0; i < bill.count; ++i)
            total += bill.get(i).unitPrice * bill.get(i).amount
        return total
    }

    function ensureOrder() {
        var bill = gameOrderBillModel
        var total = _total()
        bill.orderPrice = total
        bill.payablePrice = Math.max(0, total - bill.orderDiscount)
        bill.balanceStatus = hostWallet.coins >= bill.payablePrice ? 1 : 0
        bill.orderStatus = 1
    }

    function payOrder() {
        var bill = gameOrderBillModel
        if (bill.orderStatus !== 1)
            return
        // The balance may have fallen since the order was confirmed.
        if (!hostWallet.payCoins(bill.payablePrice)) {
            bill.balanceStatus = 0
            return
        }
        bill.orderStatus = 2
    }

    function sendOrder() {
        gameOrderBillModel.popup()
    }
}
