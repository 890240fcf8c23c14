import QtQml 2.12

// What the order logic of a plain dispatch room does when its order window
// calls it: a published order is pushed (the pushing page), ending asks for a reason and then ends it.
QtObject {
    function pushOrder(sex) {
        PushOrderQmlModel.ispushing = true
    }

    // Ending asks for the reason first; the reason ends the dispatch.
    function stopOrder() {
        PushOrderQmlModel.sigShowReason()
    }

    function sendStopReason(reasonId, abandonText, abandonId) {
        PushOrderQmlModel.sigQmlStopOrderSuccess()
        PushOrderQmlModel.ispushing = false
    }

    function onSendOrderPrice() {
        gameOrderBillModel.popup()
    }
}
