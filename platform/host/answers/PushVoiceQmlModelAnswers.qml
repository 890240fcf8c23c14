import QtQml 2.12
import "Pushing.js" as Pushing

// What the order logic of a voice dispatch room does when its views call it:
// a published order is pushed to the talents (the pushing page), ending asks
// for a reason and then ends it, and a payment is taken from the user's wallet.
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

    // kind: 1 the coin pay window, which pays in the app coin (one for 100
    // diamonds); 8 the chat card's own button, which pays in diamonds. The
    // user's wallet pays, or the payment is refused when it falls short.
    function onPayNow(contractId, bossUid, kind) {
        var card = normalMsgModel.orderCard(String(contractId))
        if (!card || card.payStatus === "2")
            return
        var price = Number(card.orderPrice)
        var paid = Number(kind) === 1 ? hostWallet.payCoins(Math.ceil(price / 100)) : hostWallet.pay(price)
        if (!paid) {
            hostAnswers.toast(qsTr("余额不足"))
            return
        }
        normalMsgModel.markPaid(String(contractId))
        PushVoiceQmlModel.sigContractStatusChanged("2")
    }
}
