import QtQml 2.12
import "Chats.js" as Chats

// What the buyer's order logic does for the order window's buttons (the
// page turns, the tabs and the guide are the model's own). The orders live
// in orderListModel, so what the user did to one stays done.
QtObject {
    id: table

    // The window opens on its home page with the orders as they are now.
    property Connections _shown: Connections {
        target: mainWindow
        function onSigShowBossOrderRecord() {
            BossOrderRecordModel.turnTo(0, qsTr("我的订单"))
            orderListModel.loadTab(BossOrderRecordModel.curTabNo)
        }
    }

    // The help service is a web page, outside the client.
    function openVelthra() {
        hostAnswers.unavailable()
    }

    // The service cancels an order that is not paid or not accepted yet: it
    // waits no more and offers no payment.
    function cancelRepurchase(orderId) {
        var order = orderListModel.order(orderId)
        if (order.status !== 1 && order.status !== 2)
            return
        orderListModel.updateOrder(orderId, { status: 4, statusname: qsTr("已取消"), statuscolor: "#FF747578",
                                              remaintime: 0 })
        hostAnswers.toast(qsTr("订单已取消"))
    }

    // A chat with the talent: the window gives way to the message centre,
    // open on the talent's session.
    function openChat(uid, fromForm) {
        var talent = _talent(String(uid))
        BossOrderRecordModel.sigWindowClose()
        Chats.open(uid, talent.nickname, talent.avatar)
    }

    // "前去下单" of the empty page: the dispatch hall, where orders are placed.
    function openChatRoom() {
        BossOrderRecordModel.sigWindowClose()
        mainView.chatRoomVisible = false
        mainView.currentIndex = 6
        mainView.unselectedTab()
    }

    // The row buttons: the complaint's and the appeal's pages (turned by the
    // model) show that order's dispute; the rating form is the service's web
    // page; "申诉期已过" only tells.
    function btnClicked(text, orderId, complaintId, appealId) {
        if (text === "去评价")
            hostAnswers.unavailable()
        else if (text === "查看投诉" || text === "查看申诉")
            _showDispute(orderId, text === "查看投诉")
    }

    // The form shows the talent and what the order cost.
    function turn_writeorder_page(uid, orderId, fromPlaymate, index) {
        var talent = _talent(String(uid))
        var order = orderListModel.order(orderId)
        if (order.orderid === undefined)
            order = orderListModel.orderWith(String(uid))
        createPurcharse.uid = String(uid)
        createPurcharse.nickname = talent.nickname
        createPurcharse.avatar = talent.avatar
        createPurcharse.selectedTalentLabelName = order.cateinfo !== undefined ? order.cateinfo
                                                                                : createPurcharse.get(0).catename
        createPurcharse.defaultPrice = order.price !== undefined ? order.price : 60
        createPurcharse.curCount = 1
    }

    // The form of a new complaint (from an order row) starts empty; the form
    // to change the complaint or appeal filed starts from what was filed
    // (an appeal when complaint is false).
    function turn_wComplaint_page(orderId, fromDetail, complaint) {
        var filed = fromDetail === true
        _fillCard(orderId)
        var kind = complaint === false ? "appeal" : "complaint"
        var order = orderListModel.order(orderId)
        var reasons = complaintAndAppealModel.reasonList
        var reason = filed && order[kind + "Reason"] ? order[kind + "Reason"] : reasons[0]
        complaintAndAppealModel.curReasonIndex = Math.max(0, reasons.indexOf(reason))
        complaintAndAppealModel.curReasonText = reason
        complaintAndAppealModel.curRemark = filed && order[kind + "Remark"] ? order[kind + "Remark"] : ""
        complaintAndAppealModel.imgList = filed && order[kind + "Images"] ? order[kind + "Images"] : ["", "", ""]
    }

    // The talent of an order or a past playmate: name and avatar.
    function _talent(uid) {
        var order = orderListModel.orderWith(uid)
        if (order.uid !== undefined)
            return { nickname: order.nickname, avatar: order.ava }
        var lists = [playmateModel, playmateTitleModel]
        for (var l = 0; l < lists.length; ++l) {
            for (var i = 0; i < lists[l].count; ++i) {
                var mate = lists[l].get(i)
                if (mate.uid === uid)
                    return { nickname: mate.nickname, avatar: mate.ava }
            }
        }
        if (createPurcharse.uid === uid)
            return { nickname: createPurcharse.nickname, avatar: createPurcharse.avatar }
        return { nickname: uid, avatar: "" }
    }

    // The order card of the complaint pages.
    function _fillCard(orderId) {
        var order = orderListModel.order(orderId)
        if (order.orderid === undefined)
            return
        complaintAndAppealModel.orderId = orderId
        complaintAndAppealModel.avaimg = order.ava
        complaintAndAppealModel.gName = order.nickname
        complaintAndAppealModel.gCount = order.paycount
        complaintAndAppealModel.price = Number(order.price) * order.paycount
    }

    // The detail of the order's complaint or appeal, as filed and decided.
    function _showDispute(orderId, isComplaint) {
        var order = orderListModel.order(orderId)
        if (order.orderid === undefined)
            return
        _fillCard(orderId)
        var kind = isComplaint ? "complaint" : "appeal"
        var state = isComplaint ? order.complaintstatus : order.appealstatus
        var texts = isComplaint ? ["投诉处理中", "投诉成功", "投诉失败", "投诉已撤销"]
                                : ["申诉处理中", "申诉成功", "申诉失败", "申诉已撤销"]
        complaintAndAppealModel.title = texts[Math.max(0, state - 1)] || texts[0]
        complaintAndAppealModel.subTitle = state === 1 ? qsTr("平台将在3个工作日内处理") : ""
        complaintAndAppealModel.curReasonText = order[kind + "Reason"] || ""
        complaintAndAppealModel.curRemark = order[kind + "Remark"] || ""
        complaintAndAppealModel.imgList = order[kind + "Images"] || ["", "", ""]
        complaintAndAppealModel.curHandleRemark = order[kind + "HandleRemark"] || ""
    }
}
