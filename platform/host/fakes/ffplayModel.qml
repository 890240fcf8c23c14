import QtQml 2.12

// Quick-match actions. As the room logic does, asking for friends, a search
// or the block reasons fills InviteModel or bossBlackModel.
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

    function fillInvites(text) {
        InviteModel.clear()
        for (var i = 0; i < friends.length; ++i) {
            var friend = friends[i]
            if (text === "" || friend.nickName.indexOf(text) !== -1 || friend.hvlNo.indexOf(text) !== -1)
                InviteModel.append(friend)
        }
    }

    function onRequestFollows() {
        fakeCallLog.record("ffplayModel", "onRequestFollows", [])
        fillInvites("")
    }

    function onRequestGod(text) {
        fakeCallLog.record("ffplayModel", "onRequestGod", [text])
        fillInvites(text)
    }

    function onInviteGod(uid, nickname) {
        fakeCallLog.record("ffplayModel", "onInviteGod", [uid, nickname])
    }

    function onRequestBlackComplaint() {
        fakeCallLog.record("ffplayModel", "onRequestBlackComplaint", [])
        bossBlackModel.clear()
        for (var i = 0; i < blackReasons.length; ++i)
            bossBlackModel.append(blackReasons[i])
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
