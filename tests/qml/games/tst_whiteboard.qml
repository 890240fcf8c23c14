import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Game/guess"

// The whiteboard: the drawer's strokes and their samples, received strokes,
// clearing, the palette and the pen cursor.
TestCase {
    id: testCase

    name: "WhiteBoard"
    when: windowShown

    // Stands for the game window: its state `main` and the answer layer `answer`.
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

    // The points as one path with one stroke, placed as the board places
    // them: what a received stroke must look like.
    Component {
        id: onePathComponent

        Canvas {
            property var points: []
            property real thickness: 1
            property color ink: "black"
            property bool done: false

            width: 448
            height: 252

            onPaint: {
                var ctx = getContext("2d")
                ctx.lineCap = "round"
                ctx.lineJoin = "round"
                ctx.lineWidth = thickness
                ctx.strokeStyle = ink
                ctx.beginPath()
                for (var i = 0; i < points.length; ++i) {
                    var x = Math.round(points[i].x * width)
                    var y = Math.round(points[i].y * height)
                    if (i === 0)
                        ctx.moveTo(x, y)
                    else
                        ctx.lineTo(x, y)
                }
                ctx.stroke()
                done = true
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

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function createWindow() {
        var win = createTemporaryObject(gameWindow, testCase.parent)
        verify(win !== null)
        verify(waitForRendering(win.board))
        return win
    }

    function modelCalls() {
        return fakeCallLog.callsOf("GuessInModel")
    }

    // The canvas pixel at (x, y) as [r, g, b, a].
    function pixel(board, x, y) {
        var canvas = child(board, "canvas")
        var data = canvas.getContext("2d").getImageData(x, y, 1, 1).data
        return [data[0], data[1], data[2], data[3]]
    }

    function isInk(p, r, g, b) {
        return p[3] > 200 && Math.abs(p[0] - r) < 40 && Math.abs(p[1] - g) < 40 && Math.abs(p[2] - b) < 40
    }

    // --- the drawer's stroke ---

    function test_stroke() {
        var board = createWindow().board
        var area = child(board, "drawArea")
        mousePress(area, 112, 63)
        for (var i = 1; i <= 6; ++i) {
            mouseMove(area, 112 + i * 10, 63 + i * 10)
            wait(35)
        }
        // Held until the sampler has ticked twice, however slow the machine.
        tryVerify(function() { return fakeCallLog.countOf("GuessInModel", "capture") >= 3 }, 20000)
        mouseRelease(area, 172, 123)
        var calls = modelCalls()
        var names = calls.map(function(c) { return c.method })
        compare(names[0], "capture")
        compare(calls[0].args, [0.25, 0.25])
        compare(names[1], "startDraw")
        compare(names[names.length - 1], "emitpoint")
        compare(calls[names.length - 1].args, ["#000000", 4])
        // Samples every 30 ms while held, then the release position.
        var captures = names.filter(function(n) { return n === "capture" }).length
        verify(captures >= 4, "captures: " + captures)
        compare(names.slice(2, names.length - 1).filter(function(n) { return n !== "capture" }), [])
        var last = calls[names.length - 2].args
        compare(last, [172 / 448, 123 / 252])
        // The stroke is drawn locally at once.
        tryVerify(function() { return isInk(pixel(board, 142, 93), 0, 0, 0) })
    }

    // A drag beyond the board sends the positions as they are.
    function test_strokeBeyondTheBoard() {
        var board = createWindow().board
        var area = child(board, "drawArea")
        mousePress(area, 224, 126)
        mouseMove(area, -112, 300)
        mouseRelease(area, -112, 378)
        var captures = fakeCallLog.callsOf("GuessInModel", "capture")
        compare(captures[captures.length - 1].args, [-0.25, 1.5])
    }

    // A click under 30 ms sends press and release and draws nothing.
    function test_click() {
        var board = createWindow().board
        var area = child(board, "drawArea")
        mousePress(area, 100, 100)
        mouseRelease(area, 100, 100)
        compare(fakeCallLog.countOf("GuessInModel", "capture"), 2)
        compare(fakeCallLog.countOf("GuessInModel", "startDraw"), 1)
        compare(fakeCallLog.countOf("GuessInModel", "emitpoint"), 1)
        wait(50)
        compare(pixel(board, 100, 100)[3], 0)
    }

    function test_onlyTheDrawerDraws() {
        GuessInModel.isDrawer = false
        var board = createWindow().board
        compare(child(board, "drawArea").enabled, false)
        compare(child(board, "palette").visible, false)
        compare(child(board, "drawerAnswer").visible, false)
        GuessInModel.isDrawer = true
        compare(child(board, "palette").visible, true)
        compare(child(board, "startHint").visible, true)
        GuessInModel.firstDraw = false
        compare(child(board, "startHint").visible, false)
    }

    // --- received strokes ---

    function test_receivedStroke() {
        GuessInModel.isDrawer = false
        var board = createWindow().board
        var palette = child(board, "palette")
        GuessInModel.sigRecvPoints([{ x: 0.1, y: 0.5 }, { x: 0.5, y: 0.5 }, { x: 0.5, y: 0.9 }], 10, "#FF0000")
        compare(palette.currentThick, 10)
        compare(palette.currentColor, "#FF0000")
        compare(board.recvPoins.length, 3)
        // Scaled to the board: (44.8, 126) -> (224, 126) -> (224, 226.8).
        tryVerify(function() { return isInk(pixel(board, 130, 126), 255, 0, 0) })
        verify(isInk(pixel(board, 224, 200), 255, 0, 0))
        // 10 px wide: 4 px off the line is ink, 8 px off is not.
        verify(isInk(pixel(board, 130, 130), 255, 0, 0))
        compare(pixel(board, 130, 134)[3], 0)
        // A second batch adds a stroke; the first stays.
        GuessInModel.sigRecvPoints([{ x: 0.1, y: 0.1 }, { x: 0.9, y: 0.1 }], 4, "#1DD36D")
        tryVerify(function() { return isInk(pixel(board, 224, 25), 0x1D, 0xD3, 0x6D) })
        verify(isInk(pixel(board, 130, 126), 255, 0, 0))
        // The board clears on the model's word.
        GuessInModel.sigClean()
        compare(board.recvPoins.length, 0)
        tryVerify(function() { return pixel(board, 130, 126)[3] === 0 })
    }

    // A long stroke arrives as one batch; however the board splits it for
    // drawing, it shows as the one unbroken line the drawer drew.
    function test_longReceivedStrokeIsUnbroken() {
        GuessInModel.isDrawer = false
        var board = createWindow().board
        // A zigzag of 40 points over the board.
        var points = []
        for (var i = 0; i < 40; ++i)
            points.push({ x: 0.05 + i * 0.023, y: i % 2 === 0 ? 0.3 : 0.7 })
        GuessInModel.sigRecvPoints(points, 4, "#000000")
        var last = points[points.length - 1]
        tryVerify(function() {
            return isInk(pixel(board, Math.round(last.x * 448), Math.round(last.y * 252)), 0, 0, 0)
        })
        var onePath = createTemporaryObject(onePathComponent, testCase.parent,
                                            { points: points, thickness: 4, ink: "#000000" })
        verify(onePath !== null)
        onePath.requestPaint()
        tryCompare(onePath, "done", true)

        var drawn = child(board, "canvas").getContext("2d").getImageData(0, 0, 448, 252).data
        var expected = onePath.getContext("2d").getImageData(0, 0, 448, 252).data
        var ink = 0
        var apart = 0
        // Edges may differ a little where runs meet; a missing piece of the
        // line differs in full.
        for (var p = 3; p < expected.length; p += 4) {
            if (expected[p] > 128)
                ++ink
            if (Math.abs(drawn[p] - expected[p]) > 128)
                ++apart
        }
        verify(ink > 2000, "the line has ink: " + ink)
        compare(apart, 0, "pixels missing or added against one path")
    }

    function test_clearButtonWaitsForTheModel() {
        GuessInModel.isDrawer = false
        var board = createWindow().board
        GuessInModel.sigRecvPoints([{ x: 0.1, y: 0.5 }, { x: 0.6, y: 0.5 }], 10, "#000000")
        tryVerify(function() { return isInk(pixel(board, 130, 126), 0, 0, 0) })
        GuessInModel.isDrawer = true
        var clearButton = child(board, "clearButton")
        GuessInModel.callsBack = false
        mouseClick(clearButton)
        compare(fakeCallLog.countOf("GuessInModel", "clean"), 1)
        wait(50)
        verify(isInk(pixel(board, 130, 126), 0, 0, 0))
        GuessInModel.callsBack = true
        mouseClick(clearButton)
        compare(fakeCallLog.countOf("GuessInModel", "clean"), 2)
        tryVerify(function() { return pixel(board, 130, 126)[3] === 0 })
    }

    // --- the answer picture ---

    function test_answerPicture() {
        var win = createWindow()
        compare(String(win.answer.img.source), "")
        win.gameState = 3
        tryVerify(function() { return String(win.answer.img.source) !== "" })
        var grabbed = String(win.answer.img.source)
        // Leaving the answer keeps the picture.
        win.gameState = 2
        compare(String(win.answer.img.source), grabbed)
    }

    // --- palette ---

    function test_colours_data() {
        return [
            { tag: "red", index: 0, color: "#FF0000" },
            { tag: "orange", index: 1, color: "#FF9808" },
            { tag: "yellow", index: 2, color: "#FFDD00" },
            { tag: "green", index: 3, color: "#1DD36D" },
            { tag: "blue", index: 4, color: "#7FBCFF" },
            { tag: "black", index: 5, color: "#000000" }
        ]
    }

    function test_colours(data) {
        var palette = child(createWindow().board, "palette")
        palette.currentThickIndex = 3
        palette.currentThick = 18
        mouseClick(child(palette, "color" + data.index))
        compare(palette.currentColorIndex, data.index)
        compare(palette.currentColor, data.color)
        compare(palette.currentThick, 18)
        verify(child(palette, "color" + data.index).checked)
    }

    function test_thicknesses_data() {
        return [
            { tag: "finest", index: 0, thick: 4 },
            { tag: "fine", index: 1, thick: 10 },
            { tag: "medium", index: 2, thick: 14 },
            { tag: "broad", index: 3, thick: 18 },
            { tag: "broadest", index: 4, thick: 24 }
        ]
    }

    function test_thicknesses(data) {
        var palette = child(createWindow().board, "palette")
        mouseClick(child(palette, "thickness" + data.index))
        compare(palette.currentThickIndex, data.index)
        compare(palette.currentThick, data.thick)
    }

    function test_eraser() {
        var palette = child(createWindow().board, "palette")
        mouseClick(child(palette, "eraser"))
        compare(palette.currentColorIndex, -1)
        compare(palette.currentColor, "#FFFFFF")
        compare(palette.currentThickIndex, 2)
        compare(palette.currentThick, 16)
        verify(palette.eraserChecked)
        // No thickness while erasing.
        mouseClick(child(palette, "thickness4"))
        compare(palette.currentThick, 16)
        // A colour leaves the eraser and keeps its thickness.
        mouseClick(child(palette, "color0"))
        verify(!palette.eraserChecked)
        compare(palette.currentColor, "#FF0000")
        compare(palette.currentThick, 16)
        mouseClick(child(palette, "thickness4"))
        compare(palette.currentThick, 24)
    }

    function test_resetOnWordChoice() {
        var win = createWindow()
        var palette = child(win.board, "palette")
        mouseClick(child(palette, "eraser"))
        win.gameState = 1
        compare(palette.currentColorIndex, 5)
        compare(palette.currentColor, "#000000")
        compare(palette.currentThickIndex, 0)
        compare(palette.currentThick, 4)
    }

    function test_paletteSlides() {
        var palette = child(createWindow().board, "palette")
        compare(palette.x, 368)
        compare(palette.y, -16)
        verify(palette.isOpen)
        mouseClick(child(palette, "paletteSwitch"))
        verify(!palette.isOpen)
        tryCompare(palette, "x", 456)
    }

    // The cursor is the pen: redone on each change of colour or thickness.
    function test_cursor() {
        var palette = child(createWindow().board, "palette")
        tryVerify(function() { return fakeCallLog.countOf("CppUtils", "setCursor") >= 1 })
        fakeCallLog.clear()
        mouseClick(child(palette, "thickness4"))
        tryVerify(function() {
            var last = fakeCallLog.lastArgs("CppUtils", "setCursor")
            return last !== undefined && last.length > 0 && last[0].width === 24
        })
        var args = fakeCallLog.lastArgs("CppUtils", "setCursor")
        compare(args[0].height, 24)
        compare(args[1], "drawArea")
        fakeCallLog.clear()
        mouseClick(child(palette, "color0"))
        tryVerify(function() { return fakeCallLog.countOf("CppUtils", "setCursor") >= 1 })
    }

    function test_rightAnswerPill() {
        var board = createWindow().board
        compare(child(board, "rightPill").visible, false)
        guessInModel.isAnswerCorrect = true
        compare(child(board, "rightPill").visible, true)
    }
}
