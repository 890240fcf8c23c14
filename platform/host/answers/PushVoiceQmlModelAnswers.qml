import QtQml 2.12
import "Pushing.js" as Pushing

// What the order logic of a voice dispatch room does when its views call it:
// a published order is pushed to the talents (the pushing page), ending asks
// for a reason and then ends it, and a payment in the app coin is taken from the demo balance.
QtObject {
    id: table

    // One second of the push (tests make it short).
    property int _tickMs: 1000

    property Timer _clock: Timer {
        interval: table._tickMs
        repeat: true
        running: PushVoiceQmlModel.ispushing
        onTriggered: Pushing.tick(PushVoiceQmlModel)
    }

    // A push starts its countdown; pushing to more talents waits again.
    function pushOrder(sex) {
        Pushing.push(PushVoiceQmlModel)
    }

    // "抱上麦": the held talent takes a free seat of the talents.
    function holdOnGod(uid) {
        Pushing.holdOnGod(VoiceTakenListModel, uid, ["声优位", "大神位"])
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
