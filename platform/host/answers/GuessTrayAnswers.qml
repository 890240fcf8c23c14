import QtQml 2.12

// The draw-and-guess tray in the right column (the team banner): what the
// game logic does when it is clicked. Kept apart from the game tables, as
// the tray is a room control.
QtObject {
    property string calls: "GuessModel"
    property QtObject fake: GuessModel

    // The game's window opens again: the game while it runs (status 2),
    // else the team being formed, the inviter's window or the joined one.
    function openGuessBubble() {
        GuessModel.sigShowGuessPage(GuessModel.guessbubbleStatus === 2 ? 3 : (GuessModel.gameInvotor ? 0 : 2))
    }
}
