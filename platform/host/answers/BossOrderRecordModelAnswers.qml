import QtQml 2.12

// What the buyer's order logic does for the order window's buttons (the
// page turns, the tabs and the guide are the model's own).
QtObject {
    // The help service is a web page, outside the client.
    function openVelthra() {
        hostAnswers.unavailable()
    }

    // The service cancels the order: its row says so and offers no payment.
    function cancelRepurchase(orderId) {
        var row = orderListModel.indexOf("orderid", orderId)
        if (row < 0)
            return
        orderListModel.setRowValue(row, "status", 4)
        orderListModel.setRowValue(row, "statusname", qsTr("已取消"))
        orderListModel.setRowValue(row, "statuscolor", "#FF747578")
        orderListModel.setRowValue(row, "remaintime", 0)
        hostAnswers.toast(qsTr("订单已取消"))
    }

    // A chat with the talent: the window gives way to the message centre.
    function openChat(uid, fromForm) {
        _toMainPage(4)
    }

    // "前去下单" of the empty page: the dispatch hall, where orders are placed.
    function openChatRoom() {
        _toMainPage(6)
    }

    // The row buttons other than the complaint's and the appeal's pages:
    // the rating form is the service's web page; "申诉期已过" only tells.
    function btnClicked(text, orderId, complaintId, appealId) {
        if (text === "去评价")
            hostAnswers.unavailable()
    }

    function _toMainPage(index) {
        BossOrderRecordModel.sigWindowClose()
        mainView.chatRoomVisible = false
        mainView.currentIndex = index
        mainView.unselectedTab()
    }
}
