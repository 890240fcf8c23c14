import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Game/guess"
import "qrc:/host/fakes/guess"

// The draw-and-guess game window: its states, countdown, player grid and
// height, the word choice, the answer and the ranking.
TestCase {
    id: testCase

    name: "GamingWindow"
    when: windowShown

    Component {
        id: windowComponent

        GamingWindow {}
    }

    Component {
        id: gamerComponent

        Gamer {}
    }

    function init() {
        fakeCallLog.clear()
        GuessInModel.callsBack = true
        GuessInModel.gameState = 2
        GuessInModel.isIngame = true
        GuessInModel.isDrawer = false
        GuessInModel.hasDrawData = true
        GuessInModel.hasReward = true
        GuessInModel.answer = "向日葵"
        setGamers([{ avaString: "qrc:/host/sample/user_star.png", uid: "1" },
                   { avaString: "qrc:/host/sample/user_moon.png", uid: "2" }])
    }

    // The players go before the test's objects do.
    function cleanup() {
        GuessInModel.gamerList = []
    }

    function setGamers(rows) {
        var list = []
        for (var i = 0; i < rows.length; ++i) {
            var gamer = createTemporaryObject(gamerComponent, testCase, rows[i])
            list.push(gamer)
        }
        GuessInModel.gamerList = list
        GuessInModel.gamerCount = list.length
        return list
    }

    function players(count) {
        var rows = []
        for (var i = 0; i < count; ++i)
            rows.push({ avaString: "qrc:/host/sample/avatar.png", uid: String(100 + i), totalScore: i })
        return setGamers(rows)
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function all(item, name) {
        var found = []
        var stack = [item]
        while (stack.length > 0) {
            var current = stack.pop()
            if (current.objectName === name)
                found.push(current)
            for (var i = current.children.length - 1; i >= 0; --i)
                stack.push(current.children[i])
        }
        return found
    }

    function openWindow() {
        var win = createTemporaryObject(windowComponent, testCase)
        verify(win !== null)
        win.showAndActive()
        tryCompare(win, "visible", true)
        return win
    }

    function calls(method) {
        return fakeCallLog.callsOf("GuessInModel", method).map(function(c) { return c.args })
    }

    // --- states ---

    function test_states_data() {
        return [
            { tag: "rules", state: 0, view: "GameRule.qml", board: false, answer: false, end: false },
            { tag: "choosing a word", state: 1, view: "ChooseWords.qml", board: false, answer: false, end: false },
            { tag: "drawing", state: 2, view: "", board: true, answer: false, end: false },
            { tag: "the answer", state: 3, view: "", board: true, answer: true, end: false },
            { tag: "the end", state: 4, view: "", board: false, answer: false, end: true }
        ]
    }

    function test_states(data) {
        var win = openWindow()
        GuessInModel.gameState = data.state
        compare(win.gameState, data.state)
        var view = child(win.contentItem, "stateView")
        compare(view.visible, data.view !== "")
        compare(String(view.source), data.view === "" ? "" : "qrc:/qml/ChatRoom/Game/guess/" + data.view)
        compare(child(win.contentItem, "whiteBoard").visible, data.board)
        compare(child(win.contentItem, "answerLayer").visible, data.answer)
        compare(child(win.contentItem, "gameEnd").visible, data.end)
    }

    function test_windowButtons() {
        var win = openWindow()
        compare(calls("onWindowShow").length, 1)
        mouseClick(child(win.contentItem, "miniButton"))
        tryCompare(win, "visible", false)
        compare(calls("quitGame").length, 0)
        GuessInModel.sigShowWindow()
        tryCompare(win, "visible", true)
        compare(calls("onWindowShow").length, 2)
        // Quitting hides the window only when the model calls back.
        GuessInModel.callsBack = false
        mouseClick(child(win.contentItem, "quitButton"))
        compare(calls("quitGame").length, 1)
        compare(win.visible, true)
        GuessInModel.callsBack = true
        mouseClick(child(win.contentItem, "quitButton"))
        tryCompare(win, "visible", false)
        GuessInModel.isIngame = false
        compare(child(win.contentItem, "quitButton").visible, false)
    }

    // --- countdown ---

    function test_countdownRestartsOnRules() {
        GuessInModel.gameState = 1
        var win = openWindow()
        var countDown = child(win.contentItem, "countDown")
        var timer = child(countDown, "countDownTimer")
        countDown.maxValue = 30
        countDown.value = 3
        timer.stop()
        GuessInModel.gameState = 0
        compare(countDown.maxValue, 10)
        compare(countDown.value, 10)
        verify(timer.running)
        compare(child(countDown, "seconds").text, "10")
    }

    function test_countdownFollowsTheModel() {
        var win = openWindow()
        var countDown = child(win.contentItem, "countDown")
        var timer = child(countDown, "countDownTimer")
        GuessInModel.sigCountDown(30, 25)
        compare(countDown.maxValue, 30)
        compare(countDown.value, 25)
        verify(timer.running)
        compare(timer.interval, 1000)
        // At its minimum it stops and stays there.
        GuessInModel.sigCountDown(5, 1)
        tryCompare(countDown, "value", 0, 20000)
        tryCompare(timer, "running", false, 20000)
        compare(countDown.value, 0)
    }

    // --- players ---

    function test_grid_data() {
        return [
            { tag: "six players", count: 6, columns: 6, spacing: 1, margin: 68, rows: 1 },
            { tag: "seven players", count: 7, columns: 5, spacing: 18, margin: 63, rows: 2 }
        ]
    }

    function test_grid(data) {
        var win = openWindow()
        players(data.count)
        var grid = child(win.contentItem, "gamerGrid")
        compare(grid.columns, data.columns)
        compare(grid.columnSpacing, data.spacing)
        tryCompare(grid, "height", data.rows * 76 + (data.rows - 1))
        var content = child(win.contentItem, "content")
        tryCompare(win, "height", content.height + data.margin)
    }

    function test_slots_data() {
        return [
            { tag: "free slot", gamer: { gamerEmpty: true, gamerIn: false },
              avatar: "qrc:/resource/seat/empty_seat_r54.png", veil: false, score: false, badge: "" },
            { tag: "absent player", gamer: { avaString: "qrc:/host/sample/avatar.png", gamerIn: false, status: 2 },
              avatar: "qrc:/host/sample/avatar.png", veil: true, score: false, badge: "" },
            { tag: "drawing", gamer: { avaString: "qrc:/host/sample/avatar.png", status: 2, totalScore: 7 },
              avatar: "qrc:/host/sample/avatar.png", veil: false, score: true, badge: "正在画" },
            { tag: "choosing", gamer: { avaString: "qrc:/host/sample/avatar.png", status: 1 },
              avatar: "qrc:/host/sample/avatar.png", veil: false, score: true, badge: "选词中" },
            { tag: "guessing", gamer: { avaString: "qrc:/host/sample/avatar.png", status: 0 },
              avatar: "qrc:/host/sample/avatar.png", veil: false, score: true, badge: "" }
        ]
    }

    function test_slots(data) {
        var win = openWindow()
        setGamers([data.gamer])
        var grid = child(win.contentItem, "gamerGrid")
        compare(String(child(grid, "avatar").avaImageSource), data.avatar)
        compare(child(grid, "veil").visible, data.veil)
        compare(child(grid, "score").visible, data.score)
        var badge = child(grid, "statusBadge")
        compare(badge.visible, data.badge !== "")
        if (data.badge !== "")
            compare(badge.children[0].text, data.badge)
    }

    function test_avatarOpensTheCard() {
        var win = openWindow()
        mouseClick(all(child(win.contentItem, "gamerGrid"), "avatar")[1])
        compare(calls("showUserCard"), [["2"]])
    }

    // Quick answers: the badge shows the last one and stays 3000 ms after it.
    function test_answerBadge() {
        var win = openWindow()
        var gamers = GuessInModel.gamerList
        var badge = all(child(win.contentItem, "gamerGrid"), "answerBadge")[0]
        var timer = child(badge, "answerTimer")
        compare(timer.interval, 3000)
        verify(!timer.repeat)
        // The same, shorter.
        var shown = 1000
        timer.interval = shown
        compare(badge.visible, false)
        gamers[0].sigAnswer(true, 3, "")
        verify(badge.visible)
        verify(timer.running)
        verify(Qt.colorEqual(badge.color, "#FF1DD36D"))
        compare(child(badge, "answerText").text, "+3")
        wait(shown / 2)
        var second = Date.now()
        gamers[0].sigAnswer(false, 0, "长颈鹿吗")
        verify(Qt.colorEqual(badge.color, "#FFFF5151"))
        compare(child(badge, "answerText").text, "长颈鹿吗")
        verify(child(badge, "answerText").width <= 20)
        // The second answer restarted the time: the badge stays its whole time
        // after it, past the end of the first one's (a late machine only
        // makes it look longer).
        tryCompare(badge, "visible", false, 20000)
        verify(Date.now() - second >= shown - 50, "hidden " + (Date.now() - second) + " ms after the second answer")
    }

    // --- words ---

    function test_drawerChoosesWords() {
        GuessInModel.isDrawer = true
        GuessInModel.gameState = 1
        var win = openWindow()
        var view = child(win.contentItem, "stateView")
        tryVerify(function() { return view.item !== null })
        var words = all(view.item, "word")
        compare(words.length, GuessInModel.chooseWords.length)
        compare(child(view.item, "chooser").visible, false)
        mouseClick(words[1])
        compare(calls("chooseWord"), [[GuessInModel.chooseWords[1].id]])
        compare(view.item.choosedWordIdx, 1)
        compare(words.filter(function(w) { return w.checked }).length, 1)
        verify(words[1].checked)
        // Another word may be chosen afterwards.
        mouseClick(words[2])
        compare(calls("chooseWord").length, 2)
        compare(words.filter(function(w) { return w.checked }).length, 1)
        verify(words[2].checked)
        // A new choice starts with none.
        GuessInModel.gameState = 2
        GuessInModel.gameState = 1
        tryVerify(function() { return view.item !== null })
        compare(view.item.choosedWordIdx, -1)
    }

    function test_othersSeeTheDrawer() {
        GuessInModel.isDrawer = false
        GuessInModel.gameState = 1
        var win = openWindow()
        var view = child(win.contentItem, "stateView")
        tryVerify(function() { return view.item !== null })
        compare(child(view.item, "chooser").visible, true)
        compare(all(view.item, "word").length, 0)
        compare(String(child(view.item, "heading").source), "qrc:/resource/chatroom/game/guess/wait_choose.png")
    }

    // --- answer and ranking ---

    function test_answerLayer_data() {
        return [
            { tag: "drawn", drawn: true },
            { tag: "nothing drawn", drawn: false }
        ]
    }

    function test_answerLayer(data) {
        GuessInModel.hasDrawData = data.drawn
        GuessInModel.gameState = 3
        var win = openWindow()
        var layer = child(win.contentItem, "answerLayer")
        compare(child(layer, "answerWord").text, "答案：向日葵")
        compare(child(layer, "noDrawing").visible, !data.drawn)
        compare(child(layer, "drawing").cache, false)
    }

    function test_ranking_data() {
        return [
            { tag: "with a reward", reward: true },
            { tag: "without a reward", reward: false }
        ]
    }

    function test_ranking(data) {
        GuessInModel.hasReward = data.reward
        GuessInModel.gameState = 4
        var win = openWindow()
        var list = child(win.contentItem, "ranking")
        tryCompare(list, "count", 4)
        tryVerify(function() { return list.itemAtIndex(3) !== null })
        for (var i = 0; i < 4; ++i) {
            var row = list.itemAtIndex(i)
            compare(child(row, "rankPicture").visible, i < 3)
            if (i < 3)
                compare(String(child(row, "rankPicture").source),
                        "qrc:/resource/chatroom/game/guess/icon_" + (i + 1) + "st.png")
            compare(child(row, "rankNumber").visible, i >= 3)
            if (i >= 3)
                compare(child(row, "rankNumber").text, String(i + 1))
            compare(child(row, "rewardLine").visible, i === 0 && data.reward)
            compare(child(row, "crown").visible, i === 0)
        }
    }
}
