import QtQml 2.12

// What the order logic of a voice dispatch room does when its views call it:
// a published order is pushed to the talents (the pushing page), ending asks
// for a reason and then ends it, and a payment in the app coin is taken from the demo balance.
QtObject {
    function pushOrder(sex) {
        PushVoiceQmlModel.ispushing = true
    }

    // Ending asks for the reason first; the reason ends the dispatch.
    function stopOrder() {
        PushVoiceQmlModel.sigShowReason()
    }

    function sendStopReason(reasonId, abandonText, abandonId) {
        PushVoiceQmlModel.sigQmlStopOrderSuccess()
        PushVoiceQmlModel.ispushing = false
    }

    // The host sends the prices: the boss gets the bill.
    function onSendOrderPrice() {
        gameOrderBillModel.popup()
    }

    // kind: 1 the coin pay window, 8 the chat card's own button.
    function onPayNow(contractId, bossUid, kind) {
        normalMsgModel.markPaid(String(contractId))
        PushVoiceQmlModel.sigContractStatusChanged("2")
    }
}
