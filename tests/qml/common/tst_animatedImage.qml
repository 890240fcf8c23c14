import QtQuick 2.12
import QtTest 1.12

// CommonAnimateImage's play counts: passes, the end signal, replay; a
// looping picture waits while it is not shown.
TestCase {
    id: testCase
    name: "AnimatedImage"
    when: windowShown
    width: 200
    height: 200

    property int lastFrameHits: 0

    Component {
        id: counter
        Connections {
            function onCurrentFrameChanged() {
                if (target.frameCount > 0 && target.currentFrame === target.frameCount - 1)
                    testCase.lastFrameHits += 1
            }
        }
    }

    SignalSpy {
        id: endSpy
        signalName: "playEnd"
    }

    // A shown place for the pictures (the TestCase itself is not shown).
    Component {
        id: holderComponent
        Item {
            width: 100
            height: 100
        }
    }

    property var holder: null

    function create(properties) {
        var component = Qt.createComponent("qrc:/qml/Common/CommonAnimateImage.qml")
        compare(component.status, Component.Ready, component.errorString())
        holder = createTemporaryObject(holderComponent, testCase.parent)
        var image = createTemporaryObject(component, holder, properties)
        verify(image !== null)
        createTemporaryObject(counter, testCase, { target: image })
        endSpy.target = image
        return image
    }

    function init() {
        lastFrameHits = 0
        endSpy.clear()
    }

    function test_passes_data() {
        return [
            { tag: "one pass", playCount: 1 },
            { tag: "two passes", playCount: 2 },
            { tag: "three passes", playCount: 3 }
        ]
    }

    function test_passes(data) {
        var image = create({ playCount: data.playCount, cacheSource: testFiles.writeGif("passes.gif", 3, 2) })
        tryCompare(endSpy, "count", 1, 5000)
        compare(lastFrameHits, data.playCount)
        compare(image.playing, false)
        compare(image.currentFrame, image.frameCount - 1, "stops on the last frame")
        compare(endSpy.count, 1, "ends once")
    }

    function test_replayPlaysOneMoreRun() {
        var image = create({ playCount: 1, cacheSource: testFiles.writeGif("replay.gif", 3, 2) })
        tryCompare(endSpy, "count", 1, 5000)
        image.replay()
        compare(image.playing, true)
        tryCompare(endSpy, "count", 2, 5000)
        compare(lastFrameHits, 2)
        compare(image.playing, false)
    }

    function test_loopsForEver() {
        var image = create({ cacheSource: testFiles.writeGif("loop.gif", 3, 2) })
        tryVerify(function() { return lastFrameHits >= 3 }, 5000)
        compare(image.playing, true)
        compare(endSpy.count, 0)
    }

    function test_playCountChangeResetsRemaining() {
        var image = create({ playCount: 5, cacheSource: testFiles.writeGif("reset.gif", 3, 2) })
        tryVerify(function() { return lastFrameHits >= 1 }, 5000)
        var hits = lastFrameHits
        image.playCount = 1
        tryCompare(endSpy, "count", 1, 5000)
        compare(lastFrameHits, hits + 1)
    }

    // A finite play of a picture that cannot play ends at once, so whoever
    // waits for the end is not left waiting.
    function test_unplayablePictureEnds_data() {
        return [
            { tag: "single frame", source: testFiles.writePng("still.png", 4, 4) },
            { tag: "missing file", source: testFiles.url("nothing.gif") }
        ]
    }

    function test_unplayablePictureEnds(data) {
        var image = create({ playCount: 2, cacheSource: data.source })
        tryCompare(endSpy, "count", 1, 5000)
        compare(image.playing, false)
    }

    function test_stillPictureLoopingEmitsNothing() {
        var image = create({ cacheSource: testFiles.writePng("still2.png", 4, 4) })
        tryCompare(image, "status", AnimatedImage.Ready)
        compare(endSpy.count, 0)
        compare(image.playing, true)
    }

    // A hidden looping picture waits on its frame and goes on when shown
    // again; counted passes go on while hidden, so their end still comes.
    function test_hiddenPictureWaits_data() {
        return [
            { tag: "the picture hidden", hide: "image", playCount: -1, waits: true },
            { tag: "its parent hidden", hide: "holder", playCount: -1, waits: true },
            { tag: "counted passes", hide: "image", playCount: 2, waits: false }
        ]
    }

    function test_hiddenPictureWaits(data) {
        var image = create({ playCount: data.playCount, cacheSource: testFiles.writeGif("hidden.gif", 3, 2) })
        tryVerify(function() { return lastFrameHits >= 1 }, 5000)
        if (data.hide === "image")
            image.visible = false
        else
            holder.visible = false
        compare(image.paused, data.waits)
        if (data.waits) {
            var hits = lastFrameHits
            var frame = image.currentFrame
            wait(200)
            compare(image.currentFrame, frame, "no frame turned while hidden")
            compare(lastFrameHits, hits)
            holder.visible = true
            image.visible = true
            compare(image.paused, false)
            tryVerify(function() { return lastFrameHits > hits }, 5000, "plays again once shown")
        } else {
            tryCompare(endSpy, "count", 1, 5000)
        }
    }

    // Told to play while hidden, a looping picture still waits (at the
    // latest after one frame).
    function test_playWhileHidden() {
        var image = create({ playing: false, cacheSource: testFiles.writeGif("late.gif", 3, 2) })
        tryCompare(image, "status", AnimatedImage.Ready)
        image.visible = false
        var before = image.currentFrame
        image.playing = true
        tryVerify(function() { return image.paused }, 20000)
        var frame = image.currentFrame
        verify(frame === before || frame === (before + 1) % image.frameCount, "paused after frame " + frame)
        wait(200)
        compare(image.currentFrame, frame, "no frame turned while hidden")
        image.visible = true
        verify(!image.paused)
        tryVerify(function() { return image.currentFrame !== frame }, 5000, "plays once shown")
    }
}
