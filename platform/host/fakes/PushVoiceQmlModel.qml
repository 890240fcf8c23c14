import QtQml 2.12

// Voice order pushing and payment.
QtObject {
    // A voice order's balance state changed: "0" too low, "1" pay at once,
    // "2" pay in the coin pay window.
    signal sigBalanceStatus(string bcontractId, string bBalanceStatus)

    function onPayNow(contractId, bossUid, payKind) {
        fakeCallLog.record("PushVoiceQmlModel", "onPayNow", [contractId, bossUid, payKind])
    }

    function onRechargeNow(contractId) {
        fakeCallLog.record("PushVoiceQmlModel", "onRechargeNow", [contractId])
    }
}
