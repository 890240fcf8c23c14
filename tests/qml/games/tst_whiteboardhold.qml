import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Game/guess"

// The whiteboard samples the pen every 30 ms while it is held, even while it
// stands still.
TestCase {
    id: testCase

    name: "WhiteBoardHold"
    when: windowShown

    Component {
        id: gameWindow

        Item {
            id: main

            property int gameState: 2
            property alias board: board
            property alias answer: answer

            width: 488
            height: 400

            Item {
                id: answer

                property alias img: img

                Image {
                    id: img
                }
            }

            WhiteBoard {
                id: board
                x: 20
                y: 60
            }
        }
    }

    function init() {
        fakeCallLog.clear()
        GuessInModel.isDrawer = true
        GuessInModel.firstDraw = true
        GuessInModel.callsBack = true
        guessInModel.isAnswerCorrect = false
    }

    // The sampler's ticks.
    SignalSpy {
        id: ticks
        signalName: "triggered"
    }

    function captures() {
        return fakeCallLog.callsOf("GuessInModel").filter(function(c) { return c.method === "capture" })
    }

    // Held still: the sampler runs every 30 ms while the pen is held, each of
    // its ticks samples the pen's point once, and the release stops it. The
    // ticks are counted as they come, so a slow machine that delays them
    // changes how long this takes, not what it finds.
    function test_holdingStillSamplesEveryTick() {
        var win = createTemporaryObject(gameWindow, testCase.parent)
        verify(win !== null)
        verify(waitForRendering(win.board))
        var area = findChild(win.board, "drawArea")
        verify(area !== null)
        var sampler = findChild(win.board, "sampleTimer")
        verify(sampler !== null)
        compare(sampler.interval, 30)
        compare(sampler.repeat, true)
        compare(sampler.running, false, "idle before the press")
        ticks.target = sampler
        ticks.clear()
        mousePress(area, 112, 63)
        verify(sampler.running, "sampling while held")
        // The first capture is the press itself, then one a tick.
        compare(captures().length, 1)
        tryVerify(function() { return ticks.count >= 8 }, 20000, "the sampler ticks while the pen stands still")
        compare(captures().length, ticks.count + 1, "one sample a tick")
        mouseRelease(area, 112, 63)
        verify(!sampler.running, "the release stops the sampler")
        var calls = captures()
        // The release samples the end point.
        compare(calls.length, ticks.count + 2)
        for (var i = 0; i < calls.length; ++i)
            compare(calls[i].args, [0.25, 0.25], "sample " + i)
    }
}
