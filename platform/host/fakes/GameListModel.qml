import QtQml 2.12

// The room's games.
QtObject {
    // Opens the game entry over the input row's games button.
    signal showEntry()

    // The third value is stated by the calling view.
    function playGame(gameId, gameName, third) {
        var args = [gameId, gameName]
        if (third !== undefined)
            args.push(third)
        fakeCallLog.record("GameListModel", "playGame", args)
    }
}
