import QtQml 2.12

// A draw-and-guess game as the game logic runs it for the demo: the players
// of the team (the user and the seat users who joined), one of them draws,
// and the strokes arrive through the receive path (sigRecvPoints) as they
// would from the drawer's client; the others guess, the user through the
// room's input row. Rules, word choice, drawing, answer and ranking follow
// one another on timers.
QtObject {
    id: game

    // Milliseconds of each phase; the road tests shorten them.
    property int _rulesFor: 3000
    property int _chooseFor: 2500
    property int _drawFor: 16000
    property int _strokeEvery: 350
    property int _answerFor: 4000

    // Each game is numbered; the timers of a game that ended do nothing.
    property int _game: 0
    property var _drawer: null
    property var _me: null
    // By player uid: the nickname, and whether they guessed right this turn.
    property var _nicks: ({})
    property var _right: ({})
    // Players other than the user and the drawer, and when they guess
    // (milliseconds into the drawing) with what.
    property var _guesses: [ { at: 4000, text: "太阳花" }, { at: 9000, text: "向日葵" } ]

    readonly property string _word: "向日葵"

    // A sunflower: strokes of normalised points with their thickness and colour.
    function _strokes() {
        var strokes = []
        var circle = function(cx, cy, r, steps) {
            var points = []
            for (var i = 0; i <= steps; ++i) {
                var a = 2 * Math.PI * i / steps
                points.push({ x: cx + r * Math.cos(a) * 0.6, y: cy + r * Math.sin(a) })
            }
            return points
        }
        strokes.push({ points: circle(0.5, 0.36, 0.12, 24), width: 6, color: "#FF8B5A2B" })
        for (var p = 0; p < 8; ++p) {
            var a = 2 * Math.PI * p / 8
            strokes.push({ points: circle(0.5 + Math.cos(a) * 0.11, 0.36 + Math.sin(a) * 0.19, 0.06, 12),
                           width: 4, color: "#FFFFB600" })
        }
        strokes.push({ points: [ { x: 0.5, y: 0.56 }, { x: 0.5, y: 0.72 }, { x: 0.49, y: 0.92 } ],
                       width: 6, color: "#FF1DD36D" })
        strokes.push({ points: [ { x: 0.5, y: 0.76 }, { x: 0.58, y: 0.68 }, { x: 0.64, y: 0.72 },
                                 { x: 0.5, y: 0.76 } ], width: 4, color: "#FF1DD36D" })
        return strokes
    }

    function _later(ms, step) {
        var number = _game
        hostAnswers.after(ms, function() {
            if (number === game._game)
                step()
        })
    }

    // The team's players: the user first, then the seat users who joined.
    function _players() {
        var players = [ { avaString: mainView.avatarUrl, uid: "me" } ]
        var rows = GuessPreModel.inviteUserList
        for (var i = 0; i < rows.count && players.length < 4; ++i) {
            if (rows.rowValue(i, "seatStatus") && (!GuessModel.gameInvotor || rows.rowValue(i, "checkStatus")))
                players.push({ avaString: rows.rowValue(i, "avatar"), uid: rows.rowValue(i, "uid"),
                               nick: rows.rowValue(i, "name") })
        }
        if (players.length < 2)
            players.push({ avaString: "qrc:/host/sample/user_star.png", uid: "20002", nick: "星星不眨眼" })
        return players
    }

    function _start() {
        ++_game
        var players = _players()
        var list = []
        for (var i = 0; i < players.length; ++i) {
            var gamer = GuessInModel.gamer.createObject(GuessInModel, { avaString: players[i].avaString,
                                                                         uid: players[i].uid, totalScore: 0 })
            _nicks[players[i].uid] = players[i].nick || mainView.userName
            list.push(gamer)
        }
        _me = list[0]
        _drawer = list[1]
        GuessInModel.gamerList = list
        GuessInModel.isIngame = true
        GuessInModel.isDrawer = false
        GuessInModel.hasDrawData = false
        GuessInModel.gameState = 0
        GuessModel.guessbubbleStatus = 2
        // The invitation and team windows give way to the game.
        GuessModel.sigCloseGuessPage()
        GuessModel.sigShowGuessPage(3)
        _later(_rulesFor, _choose)
    }

    function _choose() {
        _drawer.status = 1
        GuessInModel.chooserAva = _drawer.avaString
        GuessInModel.chooserNick = _nicks[_drawer.uid]
        GuessInModel.gameState = 1
        GuessInModel.sigCountDown(Math.round(_chooseFor / 1000), Math.round(_chooseFor / 1000))
        _later(_chooseFor, function() { _draw(game._word) })
    }

    function _draw(word) {
        GuessInModel.answer = word
        guessInModel.answer = word
        guessInModel.answerTips = qsTr("提示：%1个字").arg(word.length)
        guessInModel.isAnswerCorrect = false
        _right = {}
        _drawer.status = 2
        GuessInModel.sigClean()
        GuessInModel.gameState = 2
        GuessInModel.sigCountDown(Math.round(_drawFor / 1000), Math.round(_drawFor / 1000))
        var strokes = _strokes()
        for (var s = 0; s < strokes.length; ++s)
            _stroke(strokes[s], (s + 1) * _strokeEvery)
        var others = GuessInModel.gamerList.slice(2)
        for (var g = 0; g < others.length && g < _guesses.length; ++g)
            _otherGuess(others[g], _guesses[g])
        _later(_drawFor, _reveal)
    }

    function _stroke(stroke, at) {
        _later(at, function() {
            GuessInModel.hasDrawData = true
            GuessInModel.sigRecvPoints(stroke.points, stroke.width, stroke.color)
        })
    }

    function _otherGuess(gamer, guess) {
        _later(guess.at, function() { _answer(gamer, guess.text) })
    }

    // One guess of a player: right scores by the order of right answers.
    function _answer(gamer, text) {
        if (GuessInModel.gameState !== 2 || gamer === _drawer)
            return false
        var right = text.trim() === GuessInModel.answer
        var score = 0
        if (right) {
            if (_right[gamer.uid])
                return true
            score = Math.max(1, 3 - Object.keys(_right).length)
            _right[gamer.uid] = true
            gamer.totalScore += score
            _drawer.totalScore += 1
        }
        gamer.sigAnswer(right, score, right ? "" : text)
        return right
    }

    function _guess(text) {
        if (!_me || GuessInModel.isDrawer)
            return
        if (_answer(_me, text))
            guessInModel.isAnswerCorrect = true
    }

    function _reveal() {
        _drawer.status = 0
        GuessInModel.gameState = 3
        GuessInModel.sigCountDown(Math.round(_answerFor / 1000), Math.round(_answerFor / 1000))
        _later(_answerFor, _end)
    }

    function _end() {
        var ranked = GuessInModel.gamerList.slice().sort(function(a, b) { return b.totalScore - a.totalScore })
        var items = []
        for (var i = 0; i < ranked.length; ++i)
            items.push({ avatar: ranked[i].avaString, nickname: _nicks[ranked[i].uid], score: ranked[i].totalScore })
        GuessInModel.rankItems = items
        GuessInModel.hasReward = GuessPreModel.giftCount > 0
        GuessInModel.gameState = 4
        GuessModel.guessbubbleStatus = 0
        // The winner's reward: the prize tip.
        if (ranked[0] === _me && GuessInModel.hasReward)
            hostAnswers.table("windowTipsModel")._prize(qsTr("你在「你画我猜」中获得第一名"), "qrc:/host/sample/noble_icon.png",
                                                         qsTr("悬赏奖励"), qsTr("7天"))
    }

    function chooseWord(id) {
        if (!GuessInModel.isDrawer || GuessInModel.gameState !== 1)
            return
        for (var i = 0; i < GuessInModel.chooseWords.length; ++i) {
            if (GuessInModel.chooseWords[i].id === id)
                GuessInModel.answer = GuessInModel.chooseWords[i].answer
        }
    }

    // The user left: the game goes on without them, so nothing more is shown.
    function quitGame(callBack) {
        ++_game
        GuessInModel.isIngame = false
        GuessModel.guessbubbleStatus = 0
    }
}
