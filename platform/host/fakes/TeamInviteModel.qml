import QtQml 2.12

// The current game team. Its answers (forming a team, switching modes,
// invited users joining) are the host's table TeamInviteModelAnswers;
// SearchOnlineListMode follows searchUsers and inviteUser.
QtObject {
    // The user started the game team.
    property bool invitor: true
    // Single-player mode (against the computer) instead of a team.
    property bool offline: false
    property bool grouping: false
    property bool playing: false
    // The game can be switched to single-player mode.
    property bool robot: true
    // Written by the game team window: it is the active window.
    property bool front: false
    property string gameId: "1002"
    property string gameName: "峡谷五排"
    property string gameIcon: "qrc:/host/sample/category_lol.png"
    property string gameIntro: "五人组队，一起上分"
    property string bkImg: ""
    property string avatar: "qrc:/host/sample/avatar.png"
    property string countDesc: "<font color=\"#FFFFFF\">组队人数 </font><font color=\"#3EC4FF\">2</font><font color=\"#FFFFFF\">/5</font>"
    property int current: 2
    property int total: 5

    // Shows the game team window at the screen position.
    signal popupInvite(int x, int y)
    // Closes the game team window and resets its search.
    signal closeView()

    function stopGame() {
        fakeCallLog.record("TeamInviteModel", "stopGame", [])
    }

    function quitTeam() {
        fakeCallLog.record("TeamInviteModel", "quitTeam", [])
    }

    function playWithRobot() {
        fakeCallLog.record("TeamInviteModel", "playWithRobot", [])
    }

    function switchMode() {
        fakeCallLog.record("TeamInviteModel", "switchMode", [])
    }

    function searchUsers(text) {
        fakeCallLog.record("TeamInviteModel", "searchUsers", [text])
    }

    function inviteUser(uid) {
        fakeCallLog.record("TeamInviteModel", "inviteUser", [uid])
    }
}
