import QtQml 2.12

// The intimate-friend invitation.
QtObject {
    // 0: the rules of intimate friends.
    function showRule(kind) {
        fakeCallLog.record("inviteIntimate", "showRule", [kind])
    }
}
