import QtQml 2.12

// A draw-and-guess game as the game logic runs it for the demo: the players
// of the team (the user and the seat users who joined) draw in turn, the
// user last. A demo player's strokes arrive through the receive path
// (sigRecvPoints) as they would from the drawer's client; on the user's turn
// the user picks one of the offered words and draws it. The others guess,
// the user through the room's input row, the demo players by themselves
// (right only once something is drawn, whatever it shows). Rules, word
// choice, drawing, answer and ranking follow one another on timers.
QtObject {
    id: game

    // Milliseconds of each phase; the road tests shorten them.
    property int _rulesFor: 3000
    // The user chooses a word (the last word picked counts); a demo player
    // takes less.
    property int _chooseFor: 8000
    property int _demoChooseFor: 2500
    property int _drawFor: 30000
    property int _strokeEvery: 350
    property int _answerFor: 4000
    // Once every guesser has the word, the answer shows after this pause.
    property int _allRightPause: 1000
    // When the demo guessers speak, milliseconds into the drawing: each a
    // wrong guess first, then the word (the word only once the drawer drew
    // something). The n-th guesser speaks n times _guessSpread later.
    property var _guessAt: [ 4000, 9000 ]
    property int _guessSpread: 1500

    // Each phase is numbered; the timers of a phase that ended do nothing.
    property int _tick: 0
    property var _drawer: null
    property var _me: null
    // Who draws, by turn: indexes into the players.
    property var _order: []
    property int _turn: 0
    // The word of the turn, the one the user picked, and the words played.
    property var _word: null
    property var _picked: null
    property var _used: []
    // By player uid: the nickname, and whether they guessed right this turn.
    property var _nicks: ({})
    property var _right: ({})

    // The game's words: id, word, and what a demo player guesses wrong first.
    readonly property var _words: [
        { id: 12, answer: "向日葵", decoy: "太阳花" },
        { id: 14, answer: "风筝", decoy: "气球" },
        { id: 15, answer: "雪人", decoy: "葫芦" },
        { id: 16, answer: "房子", decoy: "帐篷" },
        { id: 11, answer: "长颈鹿", decoy: "鸵鸟" },
        { id: 13, answer: "火锅", decoy: "汤圆" },
        { id: 17, answer: "雨伞", decoy: "蘑菇" },
        { id: 18, answer: "眼镜", decoy: "自行车" }
    ]
    // The words the demo players can draw (_strokes), in the order they draw them.
    readonly property var _drawable: [ "向日葵", "风筝", "雪人", "房子" ]

    function _circle(cx, cy, r, steps) {
        var points = []
        for (var i = 0; i <= steps; ++i) {
            var a = 2 * Math.PI * i / steps
            // The board is wider than high: x by 0.6 keeps a circle round.
            points.push({ x: cx + r * Math.cos(a) * 0.6, y: cy + r * Math.sin(a) })
        }
        return points
    }

    function _line(coords) {
        var points = []
        for (var i = 0; i + 1 < coords.length; i += 2)
            points.push({ x: coords[i], y: coords[i + 1] })
        return points
    }

    // A demo player's drawing of the word: strokes of normalised points with
    // their thickness and colour.
    function _strokes(word) {
        var strokes = []
        if (word === "向日葵") {
            strokes.push({ points: _circle(0.5, 0.36, 0.12, 24), width: 6, color: "#FF8B5A2B" })
            for (var p = 0; p < 8; ++p) {
                var a = 2 * Math.PI * p / 8
                strokes.push({ points: _circle(0.5 + Math.cos(a) * 0.11, 0.36 + Math.sin(a) * 0.19, 0.06, 12),
                               width: 4, color: "#FFFFB600" })
            }
            strokes.push({ points: _line([0.5, 0.56, 0.5, 0.72, 0.49, 0.92]), width: 6, color: "#FF1DD36D" })
            strokes.push({ points: _line([0.5, 0.76, 0.58, 0.68, 0.64, 0.72, 0.5, 0.76]), width: 4, color: "#FF1DD36D" })
        } else if (word === "风筝") {
            strokes.push({ points: _line([0.5, 0.1, 0.6, 0.36, 0.5, 0.62, 0.4, 0.36, 0.5, 0.1]), width: 6, color: "#FFFF0000" })
            strokes.push({ points: _line([0.5, 0.1, 0.5, 0.62]), width: 4, color: "#FF8B5A2B" })
            strokes.push({ points: _line([0.4, 0.36, 0.6, 0.36]), width: 4, color: "#FF8B5A2B" })
            strokes.push({ points: _line([0.5, 0.62, 0.46, 0.7, 0.54, 0.78, 0.47, 0.86, 0.53, 0.95]), width: 4,
                           color: "#FF7FBCFF" })
        } else if (word === "雪人") {
            strokes.push({ points: _circle(0.5, 0.28, 0.14, 24), width: 6, color: "#FF7FBCFF" })
            strokes.push({ points: _circle(0.5, 0.66, 0.24, 32), width: 6, color: "#FF7FBCFF" })
            strokes.push({ points: _line([0.47, 0.24, 0.475, 0.25]), width: 10, color: "#FF000000" })
            strokes.push({ points: _line([0.53, 0.24, 0.535, 0.25]), width: 10, color: "#FF000000" })
            strokes.push({ points: _line([0.5, 0.3, 0.58, 0.32, 0.5, 0.34]), width: 6, color: "#FFFF9808" })
        } else if (word === "房子") {
            strokes.push({ points: _line([0.34, 0.46, 0.34, 0.9, 0.66, 0.9, 0.66, 0.46]), width: 6, color: "#FF8B5A2B" })
            strokes.push({ points: _line([0.3, 0.48, 0.5, 0.12, 0.7, 0.48, 0.3, 0.48]), width: 6, color: "#FFFF0000" })
            strokes.push({ points: _line([0.46, 0.9, 0.46, 0.68, 0.54, 0.68, 0.54, 0.9]), width: 4, color: "#FF000000" })
        }
        return strokes
    }

    function _later(ms, step) {
        var tick = _tick
        hostAnswers.after(ms, function() {
            if (tick === game._tick)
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
        ++_tick
        var players = _players()
        var list = []
        for (var i = 0; i < players.length; ++i) {
            var gamer = GuessInModel.gamer.createObject(GuessInModel, { avaString: players[i].avaString,
                                                                         uid: players[i].uid, totalScore: 0 })
            _nicks[players[i].uid] = players[i].nick || mainView.userName
            list.push(gamer)
        }
        _me = list[0]
        // Everyone draws once, the user last.
        var order = []
        for (var p = 1; p < list.length; ++p)
            order.push(p)
        order.push(0)
        _order = order
        _turn = 0
        _used = []
        GuessInModel.gamerList = list
        GuessInModel.isIngame = true
        GuessInModel.isDrawer = false
        GuessInModel.hasDrawData = false
        GuessInModel.hasReward = GuessPreModel.giftCount > 0
        GuessInModel.gameState = 0
        GuessModel.guessbubbleStatus = 2
        // The invitation and team windows give way to the game.
        GuessModel.sigCloseGuessPage()
        GuessModel.sigShowGuessPage(3)
        _later(_rulesFor, _choose)
    }

    function _entry(answer) {
        for (var i = 0; i < _words.length; ++i) {
            if (_words[i].answer === answer)
                return _words[i]
        }
        return null
    }

    // The words offered to the user: four not played yet in this game.
    function _offer() {
        var offer = []
        for (var i = 0; i < _words.length && offer.length < 4; ++i) {
            if (_used.indexOf(_words[i].answer) < 0)
                offer.push({ id: _words[i].id, answer: _words[i].answer })
        }
        return offer
    }

    function _choose() {
        ++_tick
        _drawer = GuessInModel.gamerList[_order[_turn]]
        for (var i = 0; i < GuessInModel.gamerList.length; ++i)
            GuessInModel.gamerList[i].status = 0
        _drawer.status = 1
        _picked = null
        GuessInModel.chooserAva = _drawer.avaString
        GuessInModel.chooserNick = _nicks[_drawer.uid]
        GuessInModel.isDrawer = _drawer === _me
        guessInModel.isAnswerCorrect = false
        var seconds
        if (GuessInModel.isDrawer) {
            GuessInModel.chooseWords = _offer()
            seconds = _chooseFor
            _later(_chooseFor, _chosen)
        } else {
            var word = null
            for (var d = 0; d < _drawable.length && !word; ++d) {
                if (_used.indexOf(_drawable[d]) < 0)
                    word = _entry(_drawable[d])
            }
            seconds = _demoChooseFor
            _later(_demoChooseFor, function() { _draw(word || game._entry(game._drawable[0])) })
        }
        GuessInModel.gameState = 1
        GuessInModel.sigCountDown(Math.round(seconds / 1000), Math.round(seconds / 1000))
    }

    // The user's time to choose ran out: the word picked last, else the
    // first offered.
    function _chosen() {
        _draw(_entry((_picked || GuessInModel.chooseWords[0]).answer))
    }

    function _draw(word) {
        ++_tick
        _word = word
        _used.push(word.answer)
        GuessInModel.answer = word.answer
        guessInModel.answer = word.answer
        guessInModel.answerTips = qsTr("提示：%1个字").arg(word.answer.length)
        guessInModel.isAnswerCorrect = false
        _right = {}
        _drawer.status = 2
        GuessInModel.firstDraw = true
        GuessInModel.hasDrawData = false
        GuessInModel.sigClean()
        GuessInModel.gameState = 2
        GuessInModel.sigCountDown(Math.round(_drawFor / 1000), Math.round(_drawFor / 1000))
        if (_drawer !== _me) {
            var strokes = _strokes(word.answer)
            for (var s = 0; s < strokes.length; ++s)
                _stroke(strokes[s], (s + 1) * _strokeEvery)
        }
        var guessers = _guessers().filter(function(gamer) { return gamer !== game._me })
        for (var g = 0; g < guessers.length && _guessAt.length === 2; ++g)
            _demoGuesses(guessers[g], g * _guessSpread)
        _later(_drawFor, _reveal)
    }

    function _stroke(stroke, at) {
        _later(at, function() {
            GuessInModel.hasDrawData = true
            GuessInModel.sigRecvPoints(stroke.points, stroke.width, stroke.color)
        })
    }

    // The players who guess this turn: everyone present but the drawer.
    function _guessers() {
        return GuessInModel.gamerList.filter(function(gamer) {
            return gamer !== game._drawer && !gamer.gamerEmpty && gamer.gamerIn
        })
    }

    // A demo player guesses wrong, then right once there is a drawing to go
    // by (until then they keep looking).
    function _demoGuesses(gamer, delay) {
        _later(_guessAt[0] + delay, function() { game._answer(gamer, game._word.decoy) })
        var right = function() {
            if (GuessInModel.hasDrawData)
                game._answer(gamer, game._word.answer)
            else
                game._later(game._guessAt[1], right)
        }
        _later(_guessAt[1] + delay, right)
    }

    // One guess of a player. A right one scores by the order of right
    // answers (3, 2, then 1) and gives the drawer 1; once every guesser has
    // the word the answer shows.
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
        if (right && gamer === _me)
            guessInModel.isAnswerCorrect = true
        var everyone = _guessers().every(function(guesser) { return game._right[guesser.uid] === true })
        if (right && everyone)
            _later(_allRightPause, _reveal)
        return right
    }

    function _guess(text) {
        if (_me && !GuessInModel.isDrawer)
            _answer(_me, text)
    }

    function _reveal() {
        ++_tick
        _drawer.status = 0
        GuessInModel.gameState = 3
        GuessInModel.sigCountDown(Math.round(_answerFor / 1000), Math.round(_answerFor / 1000))
        _later(_answerFor, function() {
            if (++game._turn < game._order.length)
                game._choose()
            else
                game._end()
        })
    }

    function _end() {
        ++_tick
        GuessInModel.isDrawer = false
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

    // The drawer's pick; the last one before the time runs out counts.
    function chooseWord(id) {
        if (!GuessInModel.isDrawer || GuessInModel.gameState !== 1)
            return
        for (var i = 0; i < GuessInModel.chooseWords.length; ++i) {
            if (GuessInModel.chooseWords[i].id === id)
                _picked = GuessInModel.chooseWords[i]
        }
    }

    // A stroke of the user's went out to the other players.
    function emitpoint(color, thick) {
        if (GuessInModel.isDrawer && GuessInModel.gameState === 2)
            GuessInModel.hasDrawData = true
    }

    // The user left: the game goes on without them, so nothing more is shown.
    function quitGame(callBack) {
        ++_tick
        GuessInModel.isIngame = false
        GuessInModel.isDrawer = false
        GuessModel.guessbubbleStatus = 0
    }
}
