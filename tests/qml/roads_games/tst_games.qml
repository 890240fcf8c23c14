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
        GuessModel.guessbubbleStatus = 0
        GuessModel.gameInvotor = false
        GuessPreModel.containself = false
        TeamInviteModel.grouping = false
        TeamInviteModel.playing = false
        // The game's phases, short.
        var game = hostAnswers.table("GuessInModel")
        game._rulesFor = 100
        game._chooseFor = 100
        // The drawing lasts until the test has guessed (a loaded machine may
        // take seconds over it) and the other players keep quiet, so the
        // user's guesses are the ones that count; the test then ends it.
        game._drawFor = 600000
        game._guesses = []
        game._strokeEvery = 20
        game._answerFor = 100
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
        for (var attempt = 0; attempt < 50 && fakeCallLog.countOf("RoomInputAreaQmlModel", "onGameBoxClicked") === 0;
             ++attempt) {
            press(button)
            wait(100)
        }
        compare(fakeCallLog.countOf("RoomInputAreaQmlModel", "onGameBoxClicked"), 1)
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

    // The draw-and-guess game up to its end, once the game window shows.
    function playTheGame() {
        var gaming = child(page, "gaming")
        tryCompare(gaming, "visible", true)
        ;["gameInvitePre", "gameBeInvited", "gameInvited"].forEach(function(name) {
            tryCompare(child(page, name), "visible", false, 20000, name + " gives way to the game")
        })
        tryCompare(GuessInModel, "gameState", 2, 20000)
        verify(GuessInModel.gamerList.length >= 2, "the demo players joined")
        compare(GuessInModel.chooserNick.length > 0, true, "one of them draws")
        tryVerify(function() { return strokes.count > 3 }, 20000, "the drawer's strokes arrive")
        verify(strokes.signalArguments[0][0].length > 1)

        // The user guesses in the room's input row.
        myAnswers.target = GuessInModel.gamerList[0]
        myAnswers.clear()
        var edit = child(page, "inputEdit")
        var send = child(page, "sendButton")
        edit.text = "太阳花"
        press(send)
        tryCompare(myAnswers, "count", 1)
        compare(myAnswers.signalArguments[0][0], false, "a wrong guess")
        edit.text = GuessInModel.answer
        press(send)
        tryCompare(myAnswers, "count", 2)
        compare(myAnswers.signalArguments[1][0], true, "the right word")
        verify(guessInModel.isAnswerCorrect)

        // The drawing's time runs out.
        compare(GuessInModel.gameState, 2)
        hostAnswers.table("GuessInModel")._reveal()
        tryCompare(GuessInModel, "gameState", 3, 20000)
        tryCompare(GuessInModel, "gameState", 4, 20000)
        compare(GuessInModel.rankItems[0].nickname, mainView.userName, "the first right guess leads")
        compare(GuessModel.guessbubbleStatus, 0)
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
}
