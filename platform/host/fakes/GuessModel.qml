import QtQml 2.12

// Draw-and-guess page switching.
QtObject {
    property int gameStep: 0
    // The user invited the others.
    property bool gameInvotor: false
    // 1 the game team is forming, 2 the game runs; other values hide the tray.
    // No game at first: the tray shows once the user starts or joins one.
    property int guessbubbleStatus: 0

    // 0 the inviter's window, 1 the invitee's, 2 the joined team's, 3 the game.
    signal sigShowGuessPage(int pageViewType)
    signal sigCloseGuessPage()

    // Shows the current page again.
    function openGuessBubble() {
        fakeCallLog.record("GuessModel", "openGuessBubble", [])
    }
}
