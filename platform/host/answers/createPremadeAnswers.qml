import QtQml 2.12

// Teammate summon in a premade-team room, as the room logic answers the
// owner: the summon window opens, a game brings its conditions, the summon
// runs (the title bar's entry shows it) until a teammate arrives on a free
// seat or the owner cancels.
QtObject {
    id: summon

    // How long the first teammate takes to arrive, in milliseconds.
    property int _arriveAfter: 4000
    property int _summon: 0

    function qryMatchConfig() {
        createPremade.popup()
    }

    function setCurGame(gameId, gameName) {
        createPremade.loadGame(gameId)
        RoomTitileBarQmlModel.gameName = gameName
        createPremade.gameChanged()
    }

    function createTeam() {
        createPremade.unshow()
        RoomTitileBarQmlModel.matchStatus = 1
        var number = ++_summon
        hostAnswers.after(_arriveAfter, function() {
            if (number !== summon._summon || RoomTitileBarQmlModel.matchStatus !== 1)
                return
            var seats = templateModel.seatModels
            for (var i = 1; i < seats.length; ++i) {
                if (seats[i].seatState === 0) {
                    seats[i].seatState = 1
                    seats[i].seatNick = "星河"
                    seats[i].avaImage = "qrc:/host/sample/user_moon.png"
                    break
                }
            }
            RoomTitileBarQmlModel.matchStatus = 0
        })
    }

    function dismissTeam() {
        ++_summon
        RoomTitileBarQmlModel.matchStatus = 0
    }
}
