import QtQml 2.12

// Quick-match actions, and the sample friends and block reasons the room
// logic (the host's table ffplayModelAnswers) fills InviteModel and
// bossBlackModel with.
QtObject {
    // The friends the user may invite; a search matches names and numbers.
    property var friends: [
        { uid: "20002", hvlNo: "8820002", nickName: "星星不眨眼", avaUrl: "qrc:/host/sample/user_star.png" },
        { uid: "20003", hvlNo: "8820003", nickName: "月亮不睡我不睡", avaUrl: "qrc:/host/sample/user_moon.png" },
        { uid: "20004", hvlNo: "8820004", nickName: "晚风", avaUrl: "qrc:/host/sample/avatar.png" }
    ]
    property var blackReasons: [
        { type: 1, reason: "言语辱骂" },
        { type: 2, reason: "恶意差评" },
        { type: 3, reason: "其他原因" }
    ]

    // The snap room's status changed; 4: the service is matching a new host.
    signal qmlSigRoomStatusChanged(int frStatus)
    // The host was lost.
    signal qmlSigHostLeave()
    // The host may block the buyer.
    signal qmlSigBossComplaint()

    function onRequestFollows() {
        fakeCallLog.record("ffplayModel", "onRequestFollows", [])
    }

    function onRequestGod(text) {
        fakeCallLog.record("ffplayModel", "onRequestGod", [text])
    }

    function onInviteGod(uid, nickname) {
        fakeCallLog.record("ffplayModel", "onInviteGod", [uid, nickname])
    }

    function onRequestBlackComplaint() {
        fakeCallLog.record("ffplayModel", "onRequestBlackComplaint", [])
    }

    function onUpLoadBlackReason(checkType) {
        fakeCallLog.record("ffplayModel", "onUpLoadBlackReason", [checkType])
    }

    function onUserLeaveRoom() {
        fakeCallLog.record("ffplayModel", "onUserLeaveRoom", [])
    }

    function onDolv1() {
        fakeCallLog.record("ffplayModel", "onDolv1", [])
    }

    function onTryMatchExpeditedByQmldialog() {
        fakeCallLog.record("ffplayModel", "onTryMatchExpeditedByQmldialog", [])
    }
}
