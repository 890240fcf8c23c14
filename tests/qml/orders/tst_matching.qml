import QtQuick 2.12
import QtTest 1.12

// Host matching from the dispatch centre: the type chooser, the waiting
// window's tips, the busy prompt and the success window, as the model's
// signals move them.
Item {
    id: scene
    width: 1280
    height: 708

    TestCase {
        id: testCase
        name: "Matching"
        when: windowShown

        property var page: null
        readonly property var windowNames: ["matchHostView", "matchRepeated", "matchRepeatedContinue", "matchSuccess"]

        function part(name, parent) {
            var found = findChild(parent || page, name)
            verify(found !== null, "no " + name)
            return found
        }

        function shown() {
            return windowNames.map(function (name) { return part(name).visible })
        }

        function init() {
            matchHostToOrder.tlist = ["第一条", "第二条", "第三条"]
            var component = Qt.createComponent("qrc:/qml/MainSpace/OrderRoom/OrderRoom.qml")
            compare(component.status, Component.Ready, component.errorString())
            page = createTemporaryObject(component, scene, { width: scene.width, height: scene.height })
            verify(page !== null)
            fakeCallLog.clear()
        }

        function cleanup() {
            for (var i = 0; i < windowNames.length; ++i)
                part(windowNames[i]).hide()
        }

        // Each row: the windows shown before (chooser, waiting, busy,
        // success), the signal, and the windows shown after.
        function test_signalsMoveWindows_data() {
            return [
                { tag: "matching started", before: [true, false, true, false],
                  signal: "sigQryMatchSuccess", args: [], after: [false, true, false, false] },
                { tag: "hosts busy", before: [false, true, false, false],
                  signal: "sigQryMatchFailed", args: [], after: [false, false, true, false] },
                { tag: "a host matched", before: [false, true, true, false],
                  signal: "sigSuccess", args: ["晚风"], after: [false, false, false, true] },
                { tag: "cancelled", before: [false, true, true, false],
                  signal: "sigCancelmatchSuccess", args: [], after: [false, false, false, false] }
            ]
        }

        function test_signalsMoveWindows(data) {
            for (var i = 0; i < windowNames.length; ++i) {
                if (data.before[i])
                    part(windowNames[i]).show()
            }
            matchHostToOrder[data.signal].apply(matchHostToOrder, data.args)
            tryVerify(function () { return String(shown()) === String(data.after) }, 20000,
                      "shown: " + shown())
        }

        function test_successEntersAfterTwoSeconds() {
            matchHostToOrder.sigSuccess("晚风")
            var success = part("matchSuccess")
            tryCompare(success, "visible", true)
            compare(part("contentText", success.contentItem).text, "晚风")
            var timer = part("enterTimer", success.contentItem)
            compare(timer.interval, 2000)
            verify(timer.running)
            verify(!timer.repeat)
            compare(fakeCallLog.countOf("matchHostToOrder", "BossEnterRoom"), 0)
            tryCompare(success, "visible", false, 20000)
            compare(fakeCallLog.countOf("matchHostToOrder", "BossEnterRoom"), 1)
        }

        function test_chooserKind_data() {
            return [
                { tag: "game by default", pick: "", kind: 1 },
                { tag: "voice", pick: "voiceChoice", kind: 2 },
                { tag: "game again", pick: "gameChoice", kind: 1 }
            ]
        }

        function test_chooserKind(data) {
            var chooser = part("matchHostView")
            chooser.showAndActive()
            waitForRendering(chooser.contentItem)
            if (data.pick !== "")
                mouseClick(part(data.pick, chooser.contentItem))
            mouseClick(part("confirmButton", chooser.contentItem))
            compare(fakeCallLog.callsOf("matchHostToOrder", "tryMatch").length, 1)
            compare(fakeCallLog.lastArgs("matchHostToOrder", "tryMatch"), [data.kind])
        }

        function test_chooserKeepsVoice() {
            var chooser = part("matchHostView")
            chooser.showAndActive()
            waitForRendering(chooser.contentItem)
            mouseClick(part("voiceChoice", chooser.contentItem))
            verify(part("checkedMark", part("voiceChoice", chooser.contentItem)).visible)
            verify(!part("checkedMark", part("gameChoice", chooser.contentItem)).visible)
            mouseClick(part("closeButton", chooser.contentItem))
            tryCompare(chooser, "visible", false)
            chooser.showAndActive()
            waitForRendering(chooser.contentItem)
            verify(part("voiceChoice", chooser.contentItem).checked, "kept on reopening")
            mouseClick(part("confirmButton", chooser.contentItem))
            compare(fakeCallLog.lastArgs("matchHostToOrder", "tryMatch"), [2])
        }

        function test_chooserStaysUntilMatchingStarts() {
            var chooser = part("matchHostView")
            chooser.showAndActive()
            waitForRendering(chooser.contentItem)
            // Open until the model reports that matching started.
            var waiting = part("matchRepeated")
            mouseClick(part("confirmButton", chooser.contentItem))
            wait(50)
            verify(chooser.visible)
            verify(!waiting.visible)
            matchHostToOrder.sigQryMatchSuccess()
            tryCompare(chooser, "visible", false)
            tryCompare(waiting, "visible", true)
        }

        function test_tipsCycle() {
            var waiting = part("matchRepeated")
            var tip = part("tipText", waiting.contentItem)
            var timer = part("tipTimer", waiting.contentItem)
            waiting.play()
            verify(waiting.visible)
            compare(tip.text, "第一条", "the first tip at once")
            compare(timer.interval, 10000)
            verify(timer.repeat)
            verify(timer.running)
            var expected = ["第二条", "第三条", "第一条", "第二条"]
            for (var i = 0; i < expected.length; ++i) {
                timer.triggered()
                compare(tip.text, expected[i])
            }
            waiting.pause()
            verify(!timer.running)
            verify(waiting.visible, "pause leaves it shown")
            waiting.stop()
            verify(!waiting.visible)
        }

        function test_busyThenContinueRestartsTips() {
            var waiting = part("matchRepeated")
            var tip = part("tipText", waiting.contentItem)
            var timer = part("tipTimer", waiting.contentItem)
            waiting.play()
            timer.triggered()
            compare(tip.text, "第二条")
            matchHostToOrder.sigQryMatchFailed()
            verify(!timer.running)
            tryCompare(waiting, "visible", false)
            var busy = part("matchRepeatedContinue")
            tryCompare(busy, "visible", true)
            waitForRendering(busy.contentItem)
            mouseClick(part("continueButton", busy.contentItem))
            compare(fakeCallLog.countOf("matchHostToOrder", "tryMatchExpedited"), 1)
            matchHostToOrder.sigQryMatchSuccess()
            tryCompare(busy, "visible", false)
            tryCompare(waiting, "visible", true)
            compare(tip.text, "第一条", "from the first tip again")
            verify(timer.running)
        }

        function test_cancelButtons_data() {
            return [
                { tag: "waiting window", window: "matchRepeated" },
                { tag: "busy prompt", window: "matchRepeatedContinue" }
            ]
        }

        function test_cancelButtons(data) {
            var window = part(data.window)
            window.show()
            waitForRendering(window.contentItem)
            mouseClick(part("cancelButton", window.contentItem))
            compare(fakeCallLog.countOf("matchHostToOrder", "pauseMatch"), 1)
            // Shown until the model confirms the cancelling.
            verify(window.visible)
            matchHostToOrder.sigCancelmatchSuccess()
            tryCompare(window, "visible", false)
        }

        function test_emptyTipList_data() {
            return [
                { tag: "empty", tips: [] },
                { tag: "emptied while cycling", tips: null }
            ]
        }

        function test_emptyTipList(data) {
            var waiting = part("matchRepeated")
            var tip = part("tipText", waiting.contentItem)
            var timer = part("tipTimer", waiting.contentItem)
            if (data.tips !== null) {
                matchHostToOrder.tlist = data.tips
                waiting.play()
            } else {
                waiting.play()
                timer.triggered()
                matchHostToOrder.tlist = []
            }
            timer.triggered()
            compare(tip.text, "")
            compare(waiting.ref, 0)
            verify(!isNaN(waiting.ref))
        }

        function test_shrunkTipList() {
            var waiting = part("matchRepeated")
            var tip = part("tipText", waiting.contentItem)
            var timer = part("tipTimer", waiting.contentItem)
            waiting.play()
            timer.triggered()
            timer.triggered()
            compare(waiting.ref, 0)
            compare(tip.text, "第三条")
            timer.triggered()
            timer.triggered()
            compare(waiting.ref, 2)
            matchHostToOrder.tlist = ["唯一"]
            timer.triggered()
            compare(tip.text, "唯一", "a shorter list starts over")
            compare(waiting.ref, 0)
        }
    }
}
