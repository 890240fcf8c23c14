import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/PopupWindow"

// The blind-date duel: the mode window, the duel length, the opening
// animation and the result with its count-down.
TestCase {
    id: testCase

    name: "BlindDuel"
    when: windowShown

    // Stands for the room page, where the in-page windows move when shown.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias mode: mode
            property alias time: time
            property alias result: result

            width: 1280
            height: 708

            SwitchBlindMode {
                id: mode
            }

            SelectBlindTime {
                id: time
            }

            BlindPKResult {
                id: result
            }
        }
    }

    Component {
        id: pairsView

        BlindPKPairs {
            width: 425
            height: 708
        }
    }

    function init() {
        fakeCallLog.clear()
        templateModel.isPKModel = false
        blindPKModel.animVisible = false
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function createPage() {
        var page = createTemporaryObject(roomPage, testCase.parent)
        verify(page !== null)
        return page
    }

    function click(window, name) {
        var target = child(window, name)
        waitForRendering(target)
        mouseClick(target)
    }

    // The window opens on the room's mode whatever was clicked before.
    function test_modeShownOnOpening_data() {
        return [
            { tag: "normal", pk: false, index: 0 },
            { tag: "duel", pk: true, index: 1 }
        ]
    }

    function test_modeShownOnOpening(data) {
        templateModel.isPKModel = data.pk
        var mode = createPage().mode
        mode.show()
        compare(mode.curIndex, data.index)
        compare(child(mode, "selectedMark" + data.index).visible, true)
        compare(child(mode, "selectedMark" + (1 - data.index)).visible, false)

        click(mode, "modeChoice" + (1 - data.index))
        compare(mode.curIndex, 1 - data.index)
        mode.close()
        mode.show()
        compare(mode.curIndex, data.index)
    }

    function test_confirmMode_data() {
        return [
            { tag: "normal kept", pk: false, choice: 0, calls: [] },
            { tag: "duel kept", pk: true, choice: 1, calls: [] },
            { tag: "to the duel", pk: false, choice: 1, calls: [[true]] },
            { tag: "to normal", pk: true, choice: 0, calls: [[false]] }
        ]
    }

    function test_confirmMode(data) {
        templateModel.isPKModel = data.pk
        var mode = createPage().mode
        mode.show()
        click(mode, "modeChoice" + data.choice)
        click(mode, "confirmButton")
        compare(mode.visible, false)
        compare(fakeCallLog.callsOf("templateModel", "switchBlindMode").map(function (c) { return c.args }),
                data.calls)
    }

    function test_timeShownOnRequest() {
        var time = createPage().time
        compare(time.visible, false)
        templateModel.choosePKTime()
        compare(time.visible, true)
        compare(time.time, 3)
        compare(child(child(time, "timeTile0"), "chosenMark").visible, true)
    }

    function test_timeStartsTheDuel_data() {
        return [
            { tag: "3 minutes", tile: -1, seconds: 180 },
            { tag: "5 minutes", tile: 1, seconds: 300 },
            { tag: "30 minutes", tile: 2, seconds: 1800 }
        ]
    }

    function test_timeStartsTheDuel(data) {
        var time = createPage().time
        templateModel.choosePKTime()
        if (data.tile >= 0) {
            click(time, "timeTile" + data.tile)
            compare(fakeCallLog.lastArgs("templateModel", "onPKTimeClicked"), [data.tile])
            compare(child(child(time, "timeTile" + data.tile), "chosenMark").visible, true)
            compare(child(child(time, "timeTile0"), "chosenMark").visible, false)
        }
        click(time, "confirmButton")
        compare(fakeCallLog.lastArgs("templateModel", "startBlindPK"), [data.seconds])
        compare(time.visible, false)
    }

    function test_timeKeptBetweenShowings() {
        var time = createPage().time
        templateModel.choosePKTime()
        click(time, "timeTile2")
        time.close()
        templateModel.choosePKTime()
        compare(time.time, 30)
        compare(child(child(time, "timeTile2"), "chosenMark").visible, true)
    }

    function test_pairsAnimation() {
        blindPKModel.animVisible = true
        var pairs = createTemporaryObject(pairsView, testCase.parent)
        var opening = child(pairs, "opening")
        verify(opening.running)
        var male = child(pairs, "maleColumn")
        var female = child(pairs, "femaleColumn")
        tryCompare(male, "x", (425 / 2 - male.width) / 2)
        tryCompare(female, "x", (425 + female.width) / 2)
        // The animation's end unloads the view.
        tryCompare(blindPKModel, "animVisible", false, 10000)
    }

    function test_resultShows_data() {
        return [
            { tag: "male wins", winner: 0, sexs: [1, 0], frame: "boy.png" },
            { tag: "female wins", winner: 1, sexs: [1, 0], frame: "girl.png" },
            { tag: "winner's sex decides the frame", winner: 0, sexs: [0, 1], frame: "girl.png" },
            { tag: "draw", winner: -1, sexs: [1, 0], frame: "" }
        ]
    }

    function test_resultShows(data) {
        var result = createPage().result
        compare(result.visible, false)
        templateModel.showPKResult(data.winner, ["qrc:/host/sample/user_moon.png", "qrc:/host/sample/user_star.png"],
                                   ["阿杰", "小满"], data.sexs)
        compare(result.visible, true)
        compare(result.winner, data.winner)
        var draw = data.winner === -1
        compare(child(result, "drawView").visible, draw)
        compare(child(result, "winView").visible, !draw)
        var background = String(child(result, "resultBackground").source)
        verify(background.endsWith(draw ? "bg-equal.png" : "bg-win.png"), background)
        if (draw) {
            compare(child(result, "drawName0").text, "阿杰")
            compare(child(result, "drawName1").text, "小满")
        } else {
            compare(child(result, "winnerName").text, ["阿杰", "小满"][data.winner])
            var frame = String(child(result, "winnerFrame").source)
            verify(frame.endsWith("/blindate/" + data.frame), frame)
        }
        result.close()
    }

    // 3, 2, 1, 0, then the window closes.
    function test_resultCountsDownAndCloses() {
        var result = createPage().result
        var button = child(result, "countdownButton")
        var timer = child(result, "countdown")
        templateModel.showPKResult(-1, [], [], [])
        compare(timer.interval, 1000)
        compare(timer.running, true)
        compare(button.text, "关闭 (3s)")
        var readings = []
        for (var i = 0; i < 4; ++i) {
            readings.push(result.counting)
            timer.triggered()
        }
        compare(readings, [3, 2, 1, 0])
        compare(result.visible, false)
        compare(timer.running, false)
    }

    function test_resultRestartsAtThree() {
        var result = createPage().result
        var timer = child(result, "countdown")
        templateModel.showPKResult(0, [], ["阿杰"], [1])
        timer.triggered()
        timer.triggered()
        compare(result.counting, 1)
        click(result, "countdownButton")
        compare(result.visible, false)
        compare(timer.running, false)

        templateModel.showPKResult(1, [], ["阿杰", "小满"], [1, 0])
        compare(result.counting, 3)
        compare(timer.running, true)
        compare(child(result, "countdownButton").text, "关闭 (3s)")
        result.close()
    }
}
