import QtQml 2.12

// The game team of a room game: the user forms it, invited room users join
// a moment later, and the team dissolves; in single-player mode the game
// against the computer starts in the game's own window.
QtObject {
    // How long an invited user takes to join, in milliseconds.
    property int _joinAfter: 1500

    // A new team around the user for the game of the list.
    function _form(game, gameId, gameName) {
        TeamInviteModel.gameId = String(gameId)
        TeamInviteModel.gameName = gameName
        if (game) {
            TeamInviteModel.gameIcon = game.icon
        }
        TeamInviteModel.invitor = true
        TeamInviteModel.offline = false
        TeamInviteModel.playing = false
        TeamInviteModel.grouping = true
        TeamInviteModel.current = 1
        TeamInviteModel.total = 5
        _countDesc()
        MemberListModel.audience = false
        MemberListModel.memberList.clear()
        MemberListModel.memberList.append({ avatar: mainView.avatarUrl, waiting: false, nickname: mainView.userName,
                                            txtclr: "#FFFFFFFF", invitor: true })
        for (var i = 1; i < TeamInviteModel.total; ++i)
            MemberListModel.memberList.append({ avatar: "qrc:/resource/common/loading.apng", waiting: true,
                                                nickname: qsTr("等待加入"), txtclr: "#FFA2A3A5", invitor: false })
        // Nobody of the room is invited to the new team or has joined it yet.
        for (var u = 0; u < SearchOnlineListMode.users.length; ++u) {
            SearchOnlineListMode.users[u].joined = false
            SearchOnlineListMode.users[u].invited = false
        }
        for (var r = 0; r < SearchOnlineListMode.onlineList.count; ++r) {
            SearchOnlineListMode.onlineList.setProperty(r, "joined", false)
            SearchOnlineListMode.onlineList.setProperty(r, "invited", false)
        }
    }

    function _countDesc() {
        TeamInviteModel.countDesc = "<font color=\"#FFFFFF\">组队人数 </font><font color=\"#3EC4FF\">"
                + TeamInviteModel.current + "</font><font color=\"#FFFFFF\">/" + TeamInviteModel.total + "</font>"
    }

    function _end() {
        TeamInviteModel.grouping = false
        TeamInviteModel.playing = false
        TeamInviteModel.closeView()
    }

    function stopGame() {
        _end()
    }

    function quitTeam() {
        _end()
    }

    // The game against the computer starts: the team window gives way to
    // the game's own window (the outside game client), which ends it.
    function _playRobot() {
        var match = hostAnswers.openWindow("RobotGameWindow")
        if (match)
            match.begin()
    }

    function playWithRobot() {
        TeamInviteModel.grouping = false
        TeamInviteModel.playing = true
        TeamInviteModel.closeView()
        _playRobot()
    }

    function switchMode() {
        TeamInviteModel.offline = !TeamInviteModel.offline
    }

    function inviteUser(uid) {
        var user = null
        for (var i = 0; i < SearchOnlineListMode.users.length; ++i) {
            if (SearchOnlineListMode.users[i].uid === uid)
                user = SearchOnlineListMode.users[i]
        }
        if (!user)
            return
        hostAnswers.after(_joinAfter, function() {
            if (!TeamInviteModel.grouping)
                return
            // A full team takes no one more.
            var slot = -1
            for (var row = 0; row < MemberListModel.memberList.count && slot < 0; ++row) {
                if (MemberListModel.memberList.get(row).waiting)
                    slot = row
            }
            if (slot < 0)
                return
            MemberListModel.memberList.set(slot, { avatar: user.avatar, waiting: false, nickname: user.nickname,
                                                   txtclr: "#FFFFFFFF", invitor: false })
            user.joined = true
            for (var j = 0; j < SearchOnlineListMode.onlineList.count; ++j) {
                if (SearchOnlineListMode.onlineList.get(j).uid === uid)
                    SearchOnlineListMode.onlineList.setProperty(j, "joined", true)
            }
            TeamInviteModel.current = Math.min(TeamInviteModel.total, TeamInviteModel.current + 1)
            _countDesc()
        })
    }
}
