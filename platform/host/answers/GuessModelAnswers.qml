import QtQml 2.12

// Which draw-and-guess page the game logic shows: the inviter's window when
// the user starts a game, the invitee's or the team's while a team forms,
// the game window while a game runs.
QtObject {
    // The user starts a game: the inviter's window with the seat users.
    function _invite() {
        GuessPreModel.resetSample()
        GuessModel.gameInvotor = true
        GuessModel.gameStep = 0
        GuessModel.guessbubbleStatus = 1
        GuessModel.sigShowGuessPage(0)
    }

    // The page of the game as it stands, or a new invitation.
    function _openCurrent() {
        if (GuessModel.guessbubbleStatus === 2) {
            GuessModel.sigShowGuessPage(3)
        } else if (GuessModel.guessbubbleStatus === 1) {
            if (GuessModel.gameInvotor)
                GuessModel.sigShowGuessPage(GuessModel.gameStep === 0 ? 0 : 2)
            else
                GuessModel.sigShowGuessPage(GuessPreModel.containself ? 2 : 1)
        } else {
            _invite()
        }
    }

    function openGuessBubble() {
        _openCurrent()
    }
}
