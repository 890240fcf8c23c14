import QtQml 2.12

// What the buyer's complaint logic does with the form (the buyer's order
// window's page 4): the complaint or appeal is filed, or changed when one is
// in progress, and kept with the order, whose row then says so and offers
// its detail; the window goes back to the orders. The form's edits are kept
// as they come, so the detail page and the form show the same complaint.
QtObject {
    // The reason picked is the one kept, by its text and its place in the
    // list: a form opened afterwards that starts from another reason moves
    // the box there, so the box never shows one reason while another is kept.
    function onCurReasonChanged(text) {
        complaintAndAppealModel.curReasonText = text
        var index = complaintAndAppealModel.reasonList.indexOf(text)
        if (index >= 0)
            complaintAndAppealModel.curReasonIndex = index
    }

    function onCurRemarkChanged(text) {
        complaintAndAppealModel.curRemark = text
    }

    function onComplain() {
        _file("complaint")
    }

    function onAppeal() {
        _file("appeal")
    }

    function _file(kind) {
        var orderId = complaintAndAppealModel.orderId
        var order = orderListModel.order(orderId)
        if (order.orderid === undefined)
            return
        var complaint = kind === "complaint"
        var changing = (complaint ? order.complaintstatus : order.appealstatus) === 1
        var values = {}
        values[kind + "Reason"] = complaintAndAppealModel.curReasonText
        values[kind + "Remark"] = complaintAndAppealModel.curRemark
        values[kind + "Images"] = complaintAndAppealModel.imgList
        values[kind + "HandleRemark"] = ""
        if (complaint) {
            values.complaintstatus = 1
            values.complaintid = order.complaintid ? order.complaintid : "C" + orderId
            values.complaintAndAppealText = qsTr("投诉处理中")
            values.btnsmodel = ["查看投诉"]
        } else {
            values.appealstatus = 1
            values.appealid = order.appealid ? order.appealid : "A" + orderId
            values.complaintAndAppealText = qsTr("申诉处理中")
            values.btnsmodel = ["查看申诉"]
        }
        values.complaintAndAppealTextColor = "#FFFF9F1A"
        orderListModel.updateOrder(orderId, values)
        hostAnswers.toast(complaint ? (changing ? qsTr("投诉已修改") : qsTr("投诉已提交"))
                                    : (changing ? qsTr("申诉已修改") : qsTr("申诉已提交")))
        BossOrderRecordModel.turnTo(0, qsTr("我的订单"))
    }
}
