import QtQuick 2.12

// A carousel showing one page at a time, turning to the next page every
// timerInterval while it has more than one page. A drag holds it.
PathView {
    id: view

    property var timerInterval: 2000

    // One page width per page along a line through the middle, so the
    // neighbours sit just outside the view.
    readonly property real pathLength: Math.max(count, 1) * width

    function resetTimer() {
        if (count > 1)
            timer.restart()
    }

    clip: true
    snapMode: PathView.SnapOneItem
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5
    highlightRangeMode: PathView.StrictlyEnforceRange
    highlightMoveDuration: 500
    movementDirection: PathView.Shortest

    path: Path {
        startX: (view.width - view.pathLength) / 2
        startY: view.height / 2
        PathLine {
            x: (view.width + view.pathLength) / 2
            y: view.height / 2
        }
    }

    onDragStarted: timer.stop()
    onDragEnded: resetTimer()

    Timer {
        id: timer
        objectName: "turnTimer"
        interval: view.timerInterval
        repeat: true
        // A hidden carousel does not turn.
        running: view.count > 1 && view.visible
        onTriggered: view.incrementCurrentIndex()
    }
}
