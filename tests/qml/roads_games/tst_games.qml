import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"

// The room games walked on the room page, through the host's answers: the
// game button opens the entry; the draw-and-guess game goes from the
// invitation through the team window to the game, where the demo players
// play, the drawer's strokes arrive through the receive path and the user
// guesses in the input row; the feed's "开始游戏" and "我也要玩" lead to the
// game; another game forms a team that an invited user joins.
TestCase {
    id: testCase

    name: "GameRoads"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: pageComponent

        HvlChatRoom {}
    }

    SignalSpy {
        id: strokes
        target: GuessInModel
        signalName: "sigRecvPoints"
    }

    // Each turn's drawing starts on a clean board.
    Connections {
        target: GuessInModel
        function onSigClean() {
            strokes.clear()
        }
    }

    SignalSpy {
        id: myAnswers
        signalName: "sigAnswer"
    }

    property var page: null

    function init() {
        fakeCallLog.clear()
        mainView.chatRoomVisible = true
        // A room that offers games, as the voice rooms do.
        RoomInputAreaQmlModel.showGameBox = true
        RoomTitileBarQmlModel.isPremadeMode = false
        // Someone else's invitation, as the sample has it, until the user
        // starts one.
        GuessPreModel.resetSample()
        GuessModel.guessbubbleStatus = 0
        GuessModel.gameInvotor = false
        GuessPreModel.containself = false
        TeamInviteModel.grouping = false
        TeamInviteModel.playing = false
        // The game's phases, short.
        var game = hostAnswers.table("GuessInModel")
        game._rulesFor = 100
        game._demoChooseFor = 100
        // The user's choice and the drawing last until the test ends them (a
        // loaded machine may take seconds over a click); the demo players
        // keep quiet until the test lets them guess, so the user's guesses
        // are the ones that count.
        game._chooseFor = 600000
        game._drawFor = 600000
        game._guessAt = []
        game._guessSpread = 10
        game._strokeEvery = 20
        game._answerFor = 100
        game._allRightPause = 50
        hostAnswers.table("GuessPreModel")._answerAfter = 50
        hostAnswers.table("TeamInviteModel")._joinAfter = 50
        strokes.clear()
        page = createTemporaryObject(pageComponent, testCase.parent)
        verify(page !== null)
        // The input row loads asynchronously: ready once its loader is (its
        // button shows while it still builds, before it hears the game's
        // signals) and its button shows.
        tryVerify(function() {
            var button = findChild(page, "gameButton")
            if (button === null || !button.visible || button.width <= 0)
                return false
            for (var it = button.parent; it; it = it.parent) {
                if (it.objectName === "input" && it.status !== undefined)
                    return it.status === Loader.Ready
            }
            return false
        }, 20000)
    }

    function cleanup() {
        // The timers of a game still running end with it.
        hostAnswers.table("GuessInModel").quitGame(function() {})
        var match = hostAnswers.window("RobotGameWindow")
        if (match)
            match.visible = false
        ;["gameInvitePre", "gameBeInvited", "gameInvited", "gaming", "teamInvite"].forEach(function(name) {
            child(page, name).visible = false
        })
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function parts(item, part) {
        var found = []
        var stack = [item]
        while (stack.length > 0) {
            var current = stack.pop()
            if (current.objectName === part)
                found.push(current)
            var kids = current.children
            for (var i = kids.length - 1; i >= 0; --i)
                stack.push(kids[i])
        }
        return found
    }

    // The texts shown under item.
    function texts(item) {
        var found = []
        var stack = [item]
        while (stack.length > 0) {
            var current = stack.pop()
            if (current.visible && typeof current.text === "string" && current.text.length > 0)
                found.push(current.text)
            for (var i = 0; i < current.children.length; ++i)
                stack.push(current.children[i])
        }
        return found
    }

    // Clicks item once it shows in its window (windows lay themselves out
    // after they show).
    function press(item) {
        tryVerify(function() {
            return item.visible && item.width > 0 && item.Window.window !== null && item.Window.window.visible
        }, 20000, item.objectName)
        waitForRendering(item.Window.contentItem)
        wait(30)
        mouseClick(item)
    }

    // Scrolls the feed until a row shows the part named so; its items. The
    // rows load their documents as they come into view: look again until
    // one has.
    function feedParts(name) {
        var found = []
        tryVerify(function() {
            var lists = parts(page, "msgListView")
            for (var l = 0; l < lists.length && found.length === 0; ++l) {
                for (var row = lists[l].count - 1; row >= 0 && found.length === 0; --row) {
                    lists[l].positionViewAtIndex(row, ListView.Center)
                    found = parts(lists[l], name).filter(function(item) { return item.visible })
                }
            }
            return found.length > 0
        }, 20000, "the feed shows " + name)
        return found
    }

    // Opens the entry with the game button and picks the game at index.
    function pickGame(index) {
        var button = child(page, "gameButton")
        tryVerify(function() { return button.visible && button.width > 0 })
        // The page's first frame may take the first press.
        waitForRendering(page)
        var clicks = fakeCallLog.countOf("RoomInputAreaQmlModel", "onGameBoxClicked")
        for (var attempt = 0; attempt < 50 && fakeCallLog.countOf("RoomInputAreaQmlModel", "onGameBoxClicked") === clicks;
             ++attempt) {
            press(button)
            wait(100)
        }
        compare(fakeCallLog.countOf("RoomInputAreaQmlModel", "onGameBoxClicked"), clicks + 1)
        var entry = child(page, "gameEntry")
        tryCompare(entry, "opened", true)
        // Placed over the button once open.
        waitForRendering(entry.contentItem)
        wait(50)
        tryVerify(function() { return parts(entry.contentItem, "gameIcon").length === GameListModel.gameList.count })
        // The icon of the game named so (the cells' order under the row is
        // not the list's).
        var name = GameListModel.gameList.get(index).name
        var icon = parts(entry.contentItem, "gameIcon").filter(function(candidate) {
            return parts(candidate.parent, "gameName").some(function(label) { return label.text === name })
        })
        compare(icon.length, 1, name)
        press(icon[0])
        tryCompare(entry, "opened", false)
    }

    // The score circles of the player grid, by player.
    function gridScores(gaming) {
        var shown = []
        var cells = parts(gaming.contentItem, "gamers")[0]
        for (var i = 0; i < cells.count; ++i) {
            var circle = parts(cells.itemAt(i), "score")[0]
            shown.push(circle.visible ? Number(circle.children[0].text) : -1)
        }
        return shown
    }

    // A turn of a demo player's: the strokes arrive, the user guesses wrong,
    // then right, which scores for the user (the first right answer, 3) and
    // the drawer (1).
    function guessTurn(page, scores) {
        var drawer = GuessInModel.gamerList.filter(function(gamer) { return gamer.status === 2 })
        compare(drawer.length, 1, "one player draws")
        verify(drawer[0] !== GuessInModel.gamerList[0])
        compare(GuessInModel.chooserNick.length > 0, true)
        tryVerify(function() { return strokes.count > 2 }, 20000, "the drawer's strokes arrive")
        verify(strokes.signalArguments[0][0].length > 1)

        myAnswers.target = GuessInModel.gamerList[0]
        myAnswers.clear()
        var edit = child(page, "inputEdit")
        var send = child(page, "sendButton")
        edit.text = "太阳花" === GuessInModel.answer ? "雨伞" : "太阳花"
        press(send)
        tryCompare(myAnswers, "count", 1)
        compare(myAnswers.signalArguments[0][0], false, "a wrong guess")
        edit.text = GuessInModel.answer
        press(send)
        tryCompare(myAnswers, "count", 2)
        compare(myAnswers.signalArguments[1][0], true, "the right word")
        compare(myAnswers.signalArguments[1][1], 3, "the first right answer")
        verify(guessInModel.isAnswerCorrect)
        scores[0] += 3
        scores[GuessInModel.gamerList.indexOf(drawer[0])] += 1
        compare(GuessInModel.gamerList.map(function(gamer) { return gamer.totalScore }), scores)
        var gaming = child(page, "gaming")
        tryVerify(function() { return JSON.stringify(gridScores(gaming)) === JSON.stringify(scores) }, 20000,
                  "the grid shows the scores")

        // Everyone else still looks: the drawing's time runs out.
        if (GuessInModel.gamerList.length > 2) {
            compare(GuessInModel.gameState, 2)
            hostAnswers.table("GuessInModel")._reveal()
        }
    }

    // The user's turn: the user picks a word and draws it; the other
    // players guess it, which scores for each of them (by their order: 3,
    // 2, ...) and for the user (1 each).
    function drawTurn(gaming, scores) {
        var words = []
        tryVerify(function() {
            words = parts(gaming.contentItem, "word").filter(function(w) { return w.visible })
            return words.length === GuessInModel.chooseWords.length && words.length > 1
        }, 20000, "the words to choose from")
        press(words[1])
        var picked = fakeCallLog.lastArgs("GuessInModel", "chooseWord")[0]
        var word = GuessInModel.chooseWords.filter(function(w) { return w.id === picked })[0].answer
        // The other players guess once there is something to go by.
        var game = hostAnswers.table("GuessInModel")
        game._guessAt = [20, 40]
        // The choice's time runs out.
        game._chosen()
        tryCompare(GuessInModel, "gameState", 2, 20000)
        compare(GuessInModel.answer, word, "the word picked is the word drawn")
        verify(GuessInModel.isDrawer)
        compare(GuessInModel.gamerList[0].status, 2)
        var board = child(gaming.contentItem, "drawArea")
        tryVerify(function() { return board.visible && board.enabled && board.width > 0 }, 20000)
        compare(child(gaming.contentItem, "palette").visible, true)
        wait(200)
        verify(GuessInModel.gameState === 2, "nobody guesses right before anything is drawn")

        waitForRendering(gaming.contentItem)
        mousePress(board, 100, 100)
        for (var step = 1; step <= 5; ++step)
            mouseMove(board, 100 + step * 20, 100 + step * 10, -1, Qt.LeftButton)
        mouseRelease(board, 200, 150)
        compare(fakeCallLog.countOf("GuessInModel", "emitpoint"), 1)
        tryCompare(GuessInModel, "gameState", 3, 20000)

        var guessers = GuessInModel.gamerList.length - 1
        var gained = []
        for (var i = 1; i < GuessInModel.gamerList.length; ++i)
            gained.push(GuessInModel.gamerList[i].totalScore - scores[i])
        gained.sort(function(a, b) { return b - a })
        compare(gained, [3, 2, 1].slice(0, guessers), "each guesser scores by their order")
        compare(GuessInModel.gamerList[0].totalScore - scores[0], guessers, "the drawer scores for each")
        for (var p = 0; p < GuessInModel.gamerList.length; ++p)
            scores[p] = GuessInModel.gamerList[p].totalScore
        game._guessAt = []
    }

    // The draw-and-guess game up to its end, once the game window shows:
    // everyone draws once, the user last.
    function playTheGame() {
        var gaming = child(page, "gaming")
        tryCompare(gaming, "visible", true)
        ;["gameInvitePre", "gameBeInvited", "gameInvited"].forEach(function(name) {
            tryCompare(child(page, name), "visible", false, 20000, name + " gives way to the game")
        })
        tryVerify(function() { return GuessInModel.gameState !== 0 }, 20000)
        var players = GuessInModel.gamerList.length
        verify(players >= 2, "the demo players joined")
        var scores = GuessInModel.gamerList.map(function() { return 0 })
        var turns = 0
        var drew = 0
        for (;;) {
            tryVerify(function() {
                return GuessInModel.gameState === 4 || (GuessInModel.gameState === 1 && GuessInModel.isDrawer)
                        || (GuessInModel.gameState === 2 && !GuessInModel.isDrawer)
            }, 20000, "the next turn")
            if (GuessInModel.gameState === 4)
                break
            ++turns
            if (GuessInModel.isDrawer) {
                ++drew
                drawTurn(gaming, scores)
            } else {
                guessTurn(page, scores)
            }
            tryVerify(function() { return GuessInModel.gameState === 3 || GuessInModel.gameState === 4 }, 20000)
        }
        compare(turns, players, "everyone draws once")
        compare(drew, 1, "the user draws too")
        compare(GuessModel.guessbubbleStatus, 0)

        // The ranking: the scores of the game, best first, shown.
        var ranked = GuessInModel.gamerList.slice().sort(function(a, b) { return b.totalScore - a.totalScore })
        compare(GuessInModel.rankItems.map(function(item) { return item.score }),
                ranked.map(function(gamer) { return gamer.totalScore }))
        verify(GuessInModel.rankItems[0].score > 0)
        var shown = []
        tryVerify(function() {
            shown = parts(child(gaming.contentItem, "ranking"), "score").filter(function(t) { return t.visible })
            return shown.length === players
        }, 20000)
        shown.sort(function(a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        compare(shown.map(function(t) { return Number(t.text) }), GuessInModel.rankItems.map(function(item) { return item.score }))
    }

    function test_drawAndGuessFromTheGameEntry() {
        pickGame(0)
        compare(fakeCallLog.lastArgs("GameListModel", "openGuessEntry")[1], "你画我猜")
        var pre = child(page, "gameInvitePre")
        tryCompare(pre, "visible", true)
        compare(pre.gameInvotor, true)

        var boxes = parts(pre.contentItem, "selectBox")
        verify(boxes.length > 0)
        press(boxes[0])
        compare(GuessPreModel.chooseUserCount, 1)
        press(child(pre.contentItem, "inviteButton"))
        compare(fakeCallLog.countOf("GuessPreModel", "startInvite"), 1)

        // The invited users accept: the team window with "开始游戏".
        var invited = child(page, "gameInvited")
        tryCompare(invited, "visible", true)
        var start = child(invited.contentItem, "startButton")
        tryCompare(start, "visible", true)
        press(start)
        compare(fakeCallLog.countOf("GuessPreModel", "startPlayGame"), 1)
        playTheGame()
        // The user set no reward: the winner gets none.
        compare(GuessInModel.hasReward, false)
        compare(parts(child(page, "gaming").contentItem, "rewardLine").filter(function(line) { return line.visible }).length, 0)
    }

    function test_feedStartGameJoinsTheFormingTeam() {
        // Someone in the room invited the user.
        GuessModel.guessbubbleStatus = 1
        var buttons = feedParts("buttonMouse")
        press(buttons[0])
        compare(fakeCallLog.countOf("normalMsgModel", "onGameClicked"), 1)

        var invitation = child(page, "gameBeInvited")
        tryCompare(invitation, "visible", true)
        press(child(invitation.contentItem, "acceptButton"))
        compare(fakeCallLog.countOf("GuessPreModel", "accepetInvite"), 1)
        playTheGame()
    }

    function test_feedIWantToPlayOpensTheGame() {
        var links = feedParts("playMouse")
        press(links[0])
        compare(fakeCallLog.lastArgs("GameListModel", "playGame")[2], true)
        var pre = child(page, "gameInvitePre")
        tryCompare(pre, "visible", true)
    }

    function test_teamGameFormsAndAnInvitedUserJoins() {
        pickGame(1)
        compare(fakeCallLog.lastArgs("GameListModel", "playGame").slice(0, 2), ["1002", "峡谷五排"])
        var team = child(page, "teamInvite")
        tryCompare(team, "visible", true)
        verify(TeamInviteModel.grouping && TeamInviteModel.invitor)
        compare(TeamInviteModel.current, 1)

        // The rows of the reloaded online list (the rows before it go).
        var invites = []
        tryVerify(function() {
            invites = parts(team.contentItem, "inviteButton").filter(function(b) { return b.visible })
            return invites.length === SearchOnlineListMode.onlineList.count
        })
        press(invites[invites.length - 1])
        compare(fakeCallLog.countOf("TeamInviteModel", "inviteUser"), 1)
        tryCompare(TeamInviteModel, "current", 2)
        compare(MemberListModel.memberList.get(1).waiting, false, "the invited user took a slot")

        // Single-player mode and back flip the window.
        press(child(team.contentItem, "singleModeButton"))
        tryCompare(team, "width", 400)
        press(child(team.contentItem, "teamModeButton"))
        tryCompare(team, "width", 708)

        // The initiator's close dissolves the team.
        press(child(team.contentItem, "closeButton"))
        compare(fakeCallLog.countOf("TeamInviteModel", "stopGame"), 1)
        verify(!TeamInviteModel.grouping)
        tryCompare(team, "visible", false)
    }

    function test_gameTrayReopensTheTeamWindow() {
        pickGame(1)
        var team = child(page, "teamInvite")
        tryCompare(team, "visible", true)
        team.visible = false
        var tray = parts(page, "trayMouse").filter(function(m) { return m.parent.visible })
        verify(tray.length > 0, "the tray shows the forming team")
        press(tray[0])
        tryCompare(team, "visible", true)
    }

    // The reward the inviter sets is the reward the team sees: the gifts
    // chosen, with their counts, or no reward panel when it is off.
    function test_teamSeesTheRewardTheInviterSet_data() {
        return [
            { tag: "reward off", reward: false, gifts: [] },
            { tag: "one gift, two of it", reward: true, gifts: ["小火箭"], more: 1 },
            { tag: "two gifts", reward: true, gifts: ["棒棒糖", "小火箭"], more: 0 }
        ]
    }

    function test_teamSeesTheRewardTheInviterSet(data) {
        pickGame(0)
        var pre = child(page, "gameInvitePre")
        tryCompare(pre, "visible", true)
        press(parts(pre.contentItem, "selectBox")[0])
        if (data.reward) {
            press(child(pre.contentItem, "rewardSwitch"))
            compare(GuessPreModel.giftSwitch, true)
            data.gifts.forEach(function(name) {
                var card = []
                tryVerify(function() {
                    card = parts(pre.contentItem, "giftCard").filter(function(c) { return texts(c).indexOf(name) >= 0 })
                    return card.length === 1
                }, 20000, name)
                press(card[0])
                for (var more = 0; more < data.more; ++more)
                    press(child(card[0], "increaseButton"))
            })
            compare(GuessPreModel.chooseGiftCount, data.gifts.length)
        }
        press(child(pre.contentItem, "inviteButton"))

        var invited = child(page, "gameInvited")
        tryCompare(invited, "visible", true)
        var rewards = child(invited.contentItem, "rewardList")
        compare(rewards.visible, data.reward, "the reward panel")
        compare(GuessPreModel.giftCount, data.gifts.length)
        if (data.reward) {
            var shown = parts(rewards, "rewardGift").filter(function(g) { return g.visible })
            compare(shown.length, data.gifts.length)
            data.gifts.forEach(function(name) {
                var gift = shown.filter(function(g) { return texts(g).indexOf(name) >= 0 })
                compare(gift.length, 1, name)
                compare(child(gift[0], "countBadge").children[0].text, String(1 + data.more), "how many")
            })
        }
    }

    // "开启人机对战" in single-player mode: the team window closes and the
    // game against the computer starts in the game's window, which the user
    // leaves to end it.
    function test_playAgainstTheComputer() {
        pickGame(1)
        var team = child(page, "teamInvite")
        tryCompare(team, "visible", true)
        press(child(team.contentItem, "singleModeButton"))
        tryCompare(team, "width", 400)
        press(child(team.contentItem, "robotButton"))
        compare(fakeCallLog.countOf("TeamInviteModel", "playWithRobot"), 1)
        tryCompare(team, "visible", false)
        verify(TeamInviteModel.playing)

        var match = hostAnswers.window("RobotGameWindow")
        verify(match !== null, "the game's window")
        tryCompare(match, "visible", true)
        verify(texts(match.contentItem).indexOf(mainView.userName) >= 0, "the user plays")
        verify(texts(match.contentItem).indexOf("电脑") >= 0, "against the computer")
        var clock = child(match.contentItem, "matchState")
        verify(clock.text.indexOf("00:00") > 0)
        tryVerify(function() { return clock.text.indexOf("00:00") < 0 }, 20000, "the match runs")

        // The game again from the entry: its window, not a new team.
        match.visible = false
        pickGame(1)
        tryCompare(match, "visible", true)
        verify(!team.visible)

        press(child(match.contentItem, "leaveButton"))
        tryCompare(match, "visible", false)
        verify(!TeamInviteModel.playing, "the game ended")
    }
}
