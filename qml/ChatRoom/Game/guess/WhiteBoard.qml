import QtQuick 2.12
import QtQuick.Window 2.12
import "../../../Common"

// The drawing surface of the game. The drawer's strokes are drawn at once,
// one newest segment a frame onto what is already drawn, and sampled every
// 30 ms as positions relative to the board's size for the game model, which
// sends the stroke at release. The other players receive each stroke as one
// batch and draw it scaled to their board. At the answer the board hands a
// small picture of the drawing to the game window's answer layer.
Rectangle {
    id: root

    // The last received batch of normalised points.
    property var recvPoins: []

    // Makes the pen preview (thickness and colour) the mouse cursor over the board.
    function updateCursor() {
        // Nothing to render before the pen is sized or while its window is hidden;
        // showing the window renders it then.
        var window = root.Window.window
        if (penCursor.width < 1 || penCursor.height < 1 || !window || !window.visible)
            return
        penCursor.grabToImage(function(result) {
            CppUtils.setCursor(result, drawArea)
        })
    }

    function clearBoard() {
        canvas.clearPending = true
        canvas.requestPaint()
    }

    width: 448
    height: 252
    radius: 16
    color: "white"

    Component.onCompleted: updateCursor()

    Connections {
        target: root.Window.window
        function onVisibleChanged() {
            root.updateCursor()
        }
    }

    Connections {
        target: GuessInModel
        function onSigRecvPoints(points, currentWidth, currentColor) {
            root.recvPoins = points
            palette.currentThick = currentWidth
            palette.currentColor = currentColor
            canvas.batchPending = true
            canvas.requestPaint()
        }
        function onSigClean() {
            root.recvPoins = []
            root.clearBoard()
        }
    }

    Connections {
        target: main
        function onGameStateChanged() {
            if (main.gameState === 3) {
                canvas.grabToImage(function(result) {
                    answer.img.source = result.url
                }, Qt.size(274, 154))
            } else if (main.gameState === 1) {
                palette.reset()
            }
        }
    }

    Canvas {
        id: canvas
        objectName: "canvas"

        // The drawer's pen where the last segment ended.
        property real lastX: 0
        property real lastY: 0
        // What the next paint does: empty the board, add the drawer's newest
        // segment, add the received batch.
        property bool clearPending: false
        property bool segmentPending: false
        property bool batchPending: false

        function drawSegment(ctx) {
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.lineWidth = palette.currentThick
            ctx.strokeStyle = palette.currentColor
            ctx.beginPath()
            ctx.moveTo(lastX, lastY)
            lastX = drawArea.mouseX
            lastY = drawArea.mouseY
            ctx.lineTo(lastX, lastY)
            ctx.stroke()
        }

        // The batch is stroked in short runs of segments, each run starting
        // where the last ended: one path of the whole batch would be stroked
        // as a single outline that crosses itself everywhere, and filling
        // that costs far more than many small ones. Stroking again after
        // every point would cost the square of its length.
        function drawBatch(ctx) {
            var points = root.recvPoins
            if (!points || points.length === 0)
                return
            var segmentsPerRun = 16
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.lineWidth = palette.currentThick
            ctx.strokeStyle = palette.currentColor
            ctx.beginPath()
            ctx.moveTo(Math.round(points[0].x * width), Math.round(points[0].y * height))
            for (var i = 1; i < points.length; ++i) {
                var x = Math.round(points[i].x * width)
                var y = Math.round(points[i].y * height)
                ctx.lineTo(x, y)
                if (i % segmentsPerRun === 0 || i === points.length - 1) {
                    ctx.stroke()
                    ctx.beginPath()
                    ctx.moveTo(x, y)
                }
            }
        }

        anchors.fill: parent

        onPaint: {
            var ctx = getContext("2d")
            if (clearPending) {
                clearPending = false
                ctx.reset()
                ctx.clearRect(0, 0, width, height)
            }
            if (GuessInModel.isDrawer) {
                if (segmentPending)
                    drawSegment(ctx)
            } else if (batchPending) {
                drawBatch(ctx)
            }
            segmentPending = false
            batchPending = false
        }
    }

    MouseArea {
        id: drawArea
        objectName: "drawArea"

        function sample() {
            GuessInModel.capture(mouseX / width, mouseY / height)
        }

        anchors.fill: parent
        enabled: GuessInModel.isDrawer
        hoverEnabled: false

        onEntered: root.updateCursor()
        onPressed: {
            canvas.lastX = mouse.x
            canvas.lastY = mouse.y
            sample()
            GuessInModel.startDraw()
            sampleTimer.start()
        }
        onPositionChanged: {
            canvas.segmentPending = true
            canvas.requestPaint()
        }
        onReleased: {
            sampleTimer.stop()
            sample()
            GuessInModel.emitpoint(palette.currentColor, palette.currentThick)
        }

        Timer {
            id: sampleTimer
            objectName: "sampleTimer"
            interval: 30
            repeat: true
            onTriggered: drawArea.sample()
        }
    }

    // The pen preview the cursor is made of; never shown itself.
    Rectangle {
        id: penCursor
        objectName: "penCursor"
        visible: false
        width: palette.currentThick
        height: width
        radius: width / 2
        color: palette.currentColor
        border.width: 1
        border.color: palette.eraserChecked ? "black" : "transparent"

        // Once for changes that come together (the size, the eraser's colour and border).
        onColorChanged: Qt.callLater(root.updateCursor)
        onWidthChanged: Qt.callLater(root.updateCursor)
        border.onColorChanged: Qt.callLater(root.updateCursor)
    }

    PlainText {
        objectName: "answerTips"
        x: 20
        y: 16
        text: guessInModel.answerTips
        color: "#666666"
        font.pixelSize: 14
    }

    PlainText {
        objectName: "drawerAnswer"
        x: 15
        y: 15
        visible: GuessInModel.isDrawer
        text: qsTr("答案：") + GuessInModel.answer
        color: "#FF666666"
        font.pixelSize: 14
    }

    PlainText {
        objectName: "startHint"
        anchors.centerIn: parent
        visible: GuessInModel.firstDraw && GuessInModel.isDrawer
        text: guessInModel.tipsBeforeStart
        color: "#FFD8D8D8"
        font.pixelSize: 14
    }

    Rectangle {
        objectName: "rightPill"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: pillRow.width + 16
        height: 20
        radius: 10
        color: "#1DD36D"
        visible: guessInModel.isAnswerCorrect

        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 4

            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/resource/chatroom/game/guess/icon_gou_10.png"
            }

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: guessInModel.answer
                color: "white"
                font.pixelSize: 12
            }
        }
    }

    Palette {
        id: palette
        objectName: "palette"
        x: isOpen ? 368 : 456
        y: -16
        visible: GuessInModel.isDrawer

        Behavior on x {
            NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
        }

        onClear: GuessInModel.clean(function() { root.clearBoard() })
    }
}
