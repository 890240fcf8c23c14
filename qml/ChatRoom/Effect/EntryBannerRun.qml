import QtQuick 2.12

// One run of an entry banner: the banner flies in from `fromX` while it fades
// in (500 ms), holds for `holdTime`, fades out (500 ms), is hidden and then
// `finished` is emitted, once per run. A start during a run starts it over
// (`restartable`) or is ignored, so two runs never overlap and a run never
// reports twice.
QtObject {
    id: run

    property Item banner
    property real fromX: 0
    property int holdTime: 1000
    property bool restartable: true
    readonly property bool running: run.inAnimation.running || run.hold.running || run.outAnimation.running

    property ParallelAnimation inAnimation: ParallelAnimation {
        objectName: "inAnimation"

        NumberAnimation {
            objectName: "flyIn"
            target: run.banner
            property: "x"
            from: run.fromX
            to: 0
            duration: 500
            easing.type: Easing.InQuint
        }

        NumberAnimation {
            objectName: "fadeIn"
            target: run.banner
            property: "opacity"
            from: 0
            to: 1
            duration: 500
            easing.type: Easing.InQuad
        }

        onFinished: run.hold.start()
    }

    property Timer hold: Timer {
        objectName: "hold"
        interval: run.holdTime
        onTriggered: run.outAnimation.start()
    }

    property NumberAnimation outAnimation: NumberAnimation {
        objectName: "outAnimation"
        target: run.banner
        property: "opacity"
        from: 1
        to: 0
        duration: 500
        easing.type: Easing.InQuad

        onFinished: {
            run.banner.visible = false
            run.finished()
        }
    }

    signal finished()

    function start() {
        if (running) {
            if (!restartable)
                return
            stop()
        }
        banner.visible = true
        inAnimation.start()
    }

    // Ends the run where it is, without reporting it.
    function stop() {
        inAnimation.stop()
        hold.stop()
        outAnimation.stop()
    }
}
