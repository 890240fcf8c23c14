import QtQml 2.12

// What the room's game logic does when a game is picked: the draw-and-guess
// game opens its invitation, any other game forms a game team around the
// user and shows the team window over the room.
QtObject {
    // The draw-and-guess game's code in the game list.
    readonly property string _guessCode: "DRAW_SOMETHING"

    function _game(id) {
        for (var i = 0; i < GameListModel.gameList.count; ++i) {
            var game = GameListModel.gameList.get(i)
            if (String(game.id) === String(id))
                return game
        }
        return null
    }

    // The centre of the main window, where the team window opens.
    function _teamWindowAt() {
        return { x: mainWindow.x + (mainWindow.width - 708) / 2, y: mainWindow.y + (mainWindow.height - 475) / 2 }
    }

    function playGame(gameId, gameName, invitor) {
        var game = _game(gameId)
        if (game && game.code === _guessCode) {
            // The feed's "我也要玩", or the tray of a running game.
            hostAnswers.table("GuessModel")._openCurrent()
            return
        }
        // The game against the computer is running: its window again.
        if (TeamInviteModel.playing && TeamInviteModel.offline && String(TeamInviteModel.gameId) === String(gameId)) {
            hostAnswers.openWindow("RobotGameWindow")
            return
        }
        // Reopening the running or forming team from its tray.
        if (invitor !== undefined && (TeamInviteModel.grouping || TeamInviteModel.playing)
                && String(TeamInviteModel.gameId) === String(gameId)) {
            var at = _teamWindowAt()
            TeamInviteModel.popupInvite(at.x, at.y)
            return
        }
        hostAnswers.table("TeamInviteModel")._form(game, gameId, gameName)
        var pos = _teamWindowAt()
        TeamInviteModel.popupInvite(pos.x, pos.y)
    }

    function openGuessEntry(id, name) {
        hostAnswers.table("GuessModel")._invite()
    }
}
