import QtQml 2.12
import QtQml.Models 2.12

// The room's games.
QtObject {
    id: root

    // The games the entry offers: rows icon, code, id, name, status (0 idle,
    // 1 forming a team, 2 in progress). Filled by script: a ListElement cannot
    // declare a role named "id".
    property ListModel gameList: ListModel {}
    property int count: gameList.count

    // Opens the game entry over the input row's games button.
    signal showEntry()

    Component.onCompleted: {
        gameList.append({ icon: "qrc:/host/sample/room_game.png", code: "DRAW_SOMETHING", id: "1001", name: "你画我猜", status: 1 })
        gameList.append({ icon: "qrc:/host/sample/category_lol.png", code: "TEAM_MOBA", id: "1002", name: "峡谷五排", status: 0 })
        gameList.append({ icon: "qrc:/host/sample/category_peace.png", code: "TEAM_SHOOTER", id: "1003", name: "和平精英", status: 0 })
    }

    // The third value is stated by the calling view.
    function playGame(gameId, gameName, third) {
        var args = [gameId, gameName]
        if (third !== undefined)
            args.push(third)
        fakeCallLog.record("GameListModel", "playGame", args)
    }

    function openGuessEntry(id, name) {
        fakeCallLog.record("GameListModel", "openGuessEntry", [id, name])
    }
}
