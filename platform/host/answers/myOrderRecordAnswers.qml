import QtQml 2.12
import "Chats.js" as Chats

// What the host's order logic does for "我的接单": accepting, rejecting and
// finishing change the order for good (every tab and every later opening
// shows it, myOrderRecord keeps the orders); "联系ta" opens a chat with the
// buyer. The count badge of "我的接单" (orderRoom.myRecordNum) is the
// number of orders waiting to be accepted.
QtObject {
    property Connections _orders: Connections {
        target: myOrderRecord
        function onOrdersChanged() {
            orderRoom.myRecordNum = String(myOrderRecord.waitingCount())
        }
    }

    Component.onCompleted: orderRoom.myRecordNum = String(myOrderRecord.waitingCount())

    // op: 0 reject, 1 accept, 2 finish the service (id: the order id);
    // 8 contact the buyer (id: the buyer's uid).
    function orderAuditCommit(id, op) {
        if (op === 8) {
            var buyer = myOrderRecord.orderOf(String(id))
            Chats.open(id, buyer.nickname, buyer.avatar)
            return
        }
        var order = myOrderRecord.order(String(id))
        if (order.orderId === undefined)
            return
        if (op === 0 || op === 1) {
            // Past its deadline an order can no longer be taken or turned down.
            if (order.orderStatus !== "待接单") {
                hostAnswers.toast(qsTr("订单已失效"))
                return
            }
            myOrderRecord.setOrderState(order.orderId, op === 1 ? "已接单" : "已拒绝", "")
            hostAnswers.toast(op === 1 ? qsTr("接单成功") : qsTr("已拒绝接单"))
        } else if (op === 2 && order.orderStatus === "已接单" && order.complaintStatus === "") {
            myOrderRecord.setOrderState(order.orderId, "已完成", "已服务")
            hostAnswers.toast(qsTr("服务已完成"))
        }
    }
}
