import QtQuick 2.12

// A marquee: content wider than the scroller runs to the left for ever, a
// second copy following the first at `spacing`; content that fits stands
// still, at the left or centred.
Item {
    id: scroller

    property real spead: 30
    property real spacing: 50
    property Component content
    property bool horizontalAlign: false

    readonly property real contentWidth: first.width
    readonly property bool overflowing: contentWidth > width
    readonly property real distance: contentWidth + spacing
    readonly property int duration: distance / spead * 1000

    // The resting place, while the marquee does not run.
    function place() {
        if (!run.running)
            row.x = horizontalAlign ? (width - contentWidth) / 2 : 0
    }

    // A new distance or speed starts the run again; called once the
    // animation's own bindings have taken the new values.
    function rerun() {
        if (run.running)
            run.restart()
    }

    width: 100
    height: 50
    clip: true

    onWidthChanged: place()
    onDistanceChanged: {
        place()
        Qt.callLater(rerun)
    }
    onDurationChanged: Qt.callLater(rerun)
    Component.onCompleted: place()

    Row {
        id: row
        objectName: "row"
        anchors.verticalCenter: parent.verticalCenter
        spacing: scroller.overflowing ? scroller.spacing : 0

        Loader {
            id: first
            objectName: "firstCopy"
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: scroller.content
        }

        Loader {
            id: second
            objectName: "secondCopy"
            anchors.verticalCenter: parent.verticalCenter
            visible: scroller.overflowing
            sourceComponent: scroller.content
        }
    }

    NumberAnimation {
        id: run
        target: row
        property: "x"
        from: 0
        to: -scroller.distance
        duration: scroller.duration
        loops: Animation.Infinite
        // Runs only while shown: a hidden animation still makes its window draw.
        running: scroller.overflowing && scroller.visible
        onRunningChanged: scroller.place()
    }
}
