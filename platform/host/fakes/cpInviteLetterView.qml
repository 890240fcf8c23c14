import QtQml 2.12

// The queue of couple invitation letters: one is shown at a time.
QtObject {
    // The sender of the letter shown.
    property string nickname: "月亮不睡我不睡"

    // A letter arrived (or the next one is ready).
    signal newInviteLetter()

    function showInvite() {
        fakeCallLog.record("cpInviteLetterView", "showInvite", [])
    }

    function showNextLetter() {
        fakeCallLog.record("cpInviteLetterView", "showNextLetter", [])
    }
}
