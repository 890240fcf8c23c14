import QtQml 2.12

// What the complaint logic does with the form's edits: it keeps them, so the
// detail page and the form show the same complaint.
QtObject {
    function onCurReasonChanged(text) {
        complaintAndAppealModel.curReasonText = text
    }

    function onCurRemarkChanged(text) {
        complaintAndAppealModel.curRemark = text
    }
}
