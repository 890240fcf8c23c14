import QtQuick 2.12
import QtQuick.Window 2.12
import "CachedSource.js" as CachedSource

// An animated picture (GIF, animated PNG) from the service, fetched through
// the host's download cache. With `playCount` -1 it loops for ever; otherwise
// it plays that many passes, stops on the last frame and emits `playEnd`.
AnimatedImage {
    id: root

    property string cacheSource: ""
    property bool imageCrop: false
    // ".apng" for animated PNG addresses: the cached copy keeps that ending.
    property string suffix: ""
    property int playCount: -1
    // False while a view knows the picture lies outside its visible part
    // (scrolled out of a clipping view): a looping picture waits then too.
    property bool onScreen: true

    // Passes left before playing stops.
    property int remainingCount: playCount

    signal playEnd()

    function replay() {
        currentFrame = 0
        remainingCount = playCount
        playing = true
        Qt.callLater(endUnplayable)
    }

    function endPass() {
        remainingCount -= 1
        if (remainingCount <= 0) {
            playing = false
            playEnd()
        }
    }

    // A picture that cannot play (a single frame, or none at all) ends its
    // passes at once, so whoever waits for `playEnd` is not left waiting.
    // Called later: a local picture is ready while the image is still being
    // created, before its users have connected to `playEnd`.
    function endUnplayable() {
        if (playCount < 0 || remainingCount <= 0)
            return
        if (status === AnimatedImage.Error || (status === AnimatedImage.Ready && frameCount <= 1)) {
            remainingCount = 0
            playing = false
            playEnd()
        }
    }

    // A looping picture that is not shown (its item or a parent hidden, or
    // its window) waits where it is: each frame it turned would still be
    // decoded and make its window draw. Pictures that play a number of
    // passes go on, so whoever waits for `playEnd` is not kept waiting by a
    // hidden view.
    property bool waits: playCount < 0 && (!onScreen || !visible || Window.visibility === Window.Hidden)

    paused: waits
    antialiasing: true
    cache: false
    asynchronous: true

    onPlayCountChanged: remainingCount = playCount
    onCacheSourceChanged: CachedSource.load(root, CppUtils, imageCrop, suffix)
    onCurrentFrameChanged: {
        // Starting to play starts the picture even while it waits: it
        // waits again at its next frame.
        if (waits && !paused) {
            paused = false
            paused = Qt.binding(function() { return root.waits })
        }
        if (playCount >= 0 && frameCount !== 0 && currentFrame === frameCount - 1)
            endPass()
    }
    onStatusChanged: {
        if (status === AnimatedImage.Error)
            console.info("image load failed:", source)
        Qt.callLater(endUnplayable)
    }
    onFrameCountChanged: Qt.callLater(endUnplayable)
}
