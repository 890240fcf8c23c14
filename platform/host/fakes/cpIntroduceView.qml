import QtQml 2.12

// The vow CP introduction.
QtObject {
    // 1: the rules of the vow CP.
    function showRule(kind) {
        fakeCallLog.record("cpIntroduceView", "showRule", [kind])
    }
}
