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

    // Held still for about 300 ms: about ten samples, all at the pen's point.
    // The bounds follow the time actually held, so a slow machine neither
    // passes a 50 ms sampler nor fails a 30 ms one.
    function test_holdingStillSamplesEveryTick() {
        var win = createTemporaryObject(gameWindow, testCase.parent)
        verify(win !== null)
        verify(waitForRendering(win.board))
        var area = findChild(win.board, "drawArea")
        verify(area !== null)
        mousePress(area, 112, 63)
        var pressed = Date.now()
        wait(300)
        var held = Date.now() - pressed
        var calls = fakeCallLog.callsOf("GuessInModel").filter(function(c) { return c.method === "capture" })
        mouseRelease(area, 112, 63)
        // The first capture is the press itself.
        var ticks = calls.length - 1
        var expected = held / 30
        verify(ticks >= Math.floor(expected * 0.75) && ticks <= Math.ceil(expected * 1.2),
               ticks + " samples in " + held + " ms")
        verify(ticks >= 7, ticks + " samples in " + held + " ms")
        for (var i = 0; i < calls.length; ++i)
            compare(calls[i].args, [0.25, 0.25], "sample " + i)
    }
}
