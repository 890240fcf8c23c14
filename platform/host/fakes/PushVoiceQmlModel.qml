import QtQml 2.12

// Voice order pushing and payment.
QtObject {
    function onPayNow(contractId, bossUid, payKind) {
        fakeCallLog.record("PushVoiceQmlModel", "onPayNow", [contractId, bossUid, payKind])
    }

    function onRechargeNow(contractId) {
        fakeCallLog.record("PushVoiceQmlModel", "onRechargeNow", [contractId])
    }
}
