import QtQml 2.12
import "Pushing.js" as Pushing

// What the order logic of a plain dispatch room does when its order window
// calls it: a published order is pushed (the pushing page), ending asks for a reason and then ends it.
QtObject {
    id: table

    // One second of the push (tests make it short).
    property int _tickMs: 1000

    property Timer _clock: Timer {
        interval: table._tickMs
        repeat: true
        running: PushOrderQmlModel.ispushing
        onTriggered: Pushing.tick(PushOrderQmlModel)
    }

    // A push starts its countdown; pushing to more talents waits again.
    function pushOrder(sex) {
        Pushing.push(PushOrderQmlModel)
    }

    // "抱上麦": the held talent takes a free seat of the talents.
    function holdOnGod(uid) {
        Pushing.holdOnGod(TakenListModel, uid, ["大神位"])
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
