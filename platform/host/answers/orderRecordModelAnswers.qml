import QtQml 2.12

// What the order record logic does for its window (`OrderRecord`, the main
// window's "orderRecord"): it reports every click in the window, so that a
// row's open menu closes unless the click falls inside it; it files,
// changes and withdraws complaints and appeals, which the bought order's row
// (`buyOrderRecordModel`) and its detail (kept by orderRecordModel) then
// show for the rest of the run.
QtObject {
    id: table

    property Connections _clicks: Connections {
        target: hostAnswers
        function onWindowPressed(window, x, y) {
            if (window === "orderRecord")
                orderRecordModel.sigWindowClick(x, y)
        }
    }

    // The help service is a web page, outside the client.
    function onOpenVelthraManual(forBuyer) {
        hostAnswers.unavailable()
    }

    function initiateComplaint(orderId, reason, memo, unionId) {
        var row = _row(orderId)
        if (row < 0)
            return
        var disputeId = "CD" + orderId
        buyOrderRecordModel.setProperty(row, "complaintDisputeId", disputeId)
        buyOrderRecordModel.setProperty(row, "complaintStatus", 1)
        orderRecordModel.keepDispute(orderId, {
            complaintStatus: 1, appealStatus: 0, complaintDisputeId: disputeId, appealDisputeId: "",
            reason: reason, remark: memo, pictures: orderRecordModel.pictures(),
            complaintHandleRemark: "", appealHandleRemark: "" })
        hostAnswers.toast(qsTr("投诉已提交"))
    }

    function initiateSecondComplaint(disputeId, orderId, reason, memo) {
        if (_row(orderId) < 0)
            return
        orderRecordModel.keepDispute(orderId, { reason: reason, remark: memo, pictures: orderRecordModel.pictures() })
        hostAnswers.toast(qsTr("投诉已修改"))
    }

    function revokeComplaint(disputeId, orderId) {
        if (_set(orderId, "complaintStatus", 4))
            hostAnswers.toast(qsTr("投诉已撤回"))
    }

    // An appeal follows a failed complaint.
    function initiateAppeal(disputeId, orderId) {
        var row = _row(orderId)
        if (row < 0)
            return
        var appealId = "AD" + orderId
        buyOrderRecordModel.setProperty(row, "appealDisputeId", appealId)
        orderRecordModel.keepDispute(orderId, { appealDisputeId: appealId })
        _set(orderId, "appealStatus", 1)
        hostAnswers.toast(qsTr("申诉已提交"))
    }

    function revokeAppeal(disputeId, orderId) {
        if (_set(orderId, "appealStatus", 4))
            hostAnswers.toast(qsTr("申诉已撤回"))
    }

    function _row(orderId) {
        for (var i = 0; i < buyOrderRecordModel.count; ++i) {
            if (buyOrderRecordModel.get(i).orderId === orderId)
                return i
        }
        return -1
    }

    // A state of the order's row and of its detail; false for an unknown order.
    function _set(orderId, role, value) {
        var row = _row(orderId)
        if (row < 0)
            return false
        buyOrderRecordModel.setProperty(row, role, value)
        var change = {}
        change[role] = value
        orderRecordModel.keepDispute(orderId, change)
        return true
    }
}
