import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"

// The combo card and its digit pictures: which digits show, the pulse, the
// card's in and out animations reported once each, the blink and the bar.
TestCase {
    id: testCase

    name: "GiftCombo"
    when: windowShown

    Component {
        id: numberCtrl

        NumberCtrl {}
    }

    Component {
        id: giftCountView

        GiftCountView {}
    }

    function init() {
        fakeCallLog.clear()
        GiftCountModel.playing = true
        GiftCountModel.process = 0
        GiftCountModel.batchNum = 1
        GiftCountModel.comboNum = 1
        GiftCountModel.blinkImage = ""
    }

    function child(parentItem, name) {
        var found = findChild(parentItem, name)
        verify(found !== null, name)
        return found
    }

    function source(item) {
        return String(item.source).replace("qrc:/resource/chatroom/giftcount/", "")
    }

    function test_digits_data() {
        return [
            { tag: "x and 1", withX: true, small: false, number: 1, shown: true, x: true,
              digits: ["img_1.png"] },
            { tag: "1 without x is hidden", withX: false, small: false, number: 1, shown: false, x: false,
              digits: ["img_1.png"] },
            { tag: "0 with x is hidden", withX: true, small: false, number: 0, shown: false, x: true,
              digits: [] },
            { tag: "2 without x", withX: false, small: false, number: 2, shown: true, x: false,
              digits: ["img_2.png"] },
            { tag: "12345 draws four", withX: false, small: false, number: 12345, shown: true, x: false,
              digits: ["img_1.png", "img_2.png", "img_3.png", "img_4.png"] },
            { tag: "small 907", withX: false, small: true, number: 907, shown: true, x: false,
              digits: ["img_small_9.png", "img_small_0.png", "img_small_7.png"] }
        ]
    }

    function test_digits(data) {
        var ctrl = createTemporaryObject(numberCtrl, testCase.parent,
                                         { withX: data.withX, small: data.small, number: data.number })
        verify(ctrl !== null)
        compare(ctrl.visible, data.shown)
        // A hidden control hides its pictures too; what it would draw is
        // checked while shown.
        ctrl.visible = true
        compare(child(ctrl, "x").visible, data.x)
        compare(source(child(ctrl, "x")), "img_x.png")
        for (var i = 0; i < 4; ++i) {
            var digit = child(ctrl, "digit" + i)
            compare(digit.visible, i < data.digits.length, "digit " + i)
            if (i < data.digits.length)
                compare(source(digit), data.digits[i])
        }
        compare(ctrl.height, data.small ? 13 : 44)
        compare(ctrl.numberWidth, data.small ? 9 : 16)
        compare(ctrl.numberHeight, data.small ? 9 * 1.45 : 16 * 1.375)
    }

    function test_pulse() {
        var ctrl = createTemporaryObject(numberCtrl, testCase.parent, { withX: true, number: 1 })
        var pulse = child(ctrl, "pulse")
        var up = child(ctrl, "pulseUp")
        var down = child(ctrl, "pulseDown")
        compare([up.from, up.to, up.duration, up.velocity], [16, 22.4, 400, 200])
        compare([down.from, down.to, down.duration, down.velocity], [22.4, 16, 400, 200])

        ctrl.number = 2
        verify(pulse.running)
        tryVerify(function () { return ctrl.numberWidth > 16 })
        tryCompare(pulse, "running", false, 20000)
        compare(ctrl.numberWidth, 16)
        compare(ctrl.numberHeight, 22)

        ctrl.animat = false
        ctrl.number = 3
        verify(!pulse.running)
    }

    function test_cardFollowsModel() {
        var view = createTemporaryObject(giftCountView, testCase.parent)
        GiftCountModel.batchNum = 10
        GiftCountModel.comboNum = 5
        compare(child(view, "batchNum").number, 10)
        compare(child(view, "batchNum").small, true)
        compare(child(view, "batchNum").animat, false)
        compare(child(view, "comboNum").number, 5)
        compare(child(view, "comboNum").withX, true)
        compare(child(view, "fromNickName").text, GiftCountModel.fromNickName)
        compare(child(view, "toNickName").text, GiftCountModel.toNickName)

        var card = child(view, "giftview")
        compare(card.visible, true)
        GiftCountModel.playing = false
        compare(card.visible, false)
    }

    function test_processBar_data() {
        return [
            { tag: "empty", process: 0, height: 0 },
            { tag: "half", process: 50, height: 19.5 },
            { tag: "full", process: 100, height: 39 },
            { tag: "beyond full", process: 150, height: 39 }
        ]
    }

    function test_processBar(data) {
        var view = createTemporaryObject(giftCountView, testCase.parent)
        GiftCountModel.process = data.process
        compare(child(view, "processBar").height, data.height)
    }

    function test_inAnimation() {
        var view = createTemporaryObject(giftCountView, testCase.parent)
        var slide = child(view, "slideIn")
        var fade = child(view, "fadeIn")
        var settle = child(view, "settle")
        compare([slide.from, slide.to, slide.duration, slide.easing.type], [300, -40, 260, Easing.InQuad])
        compare([fade.from, fade.to, fade.duration, fade.easing.type], [0, 1, 260, Easing.InQuad])
        compare([settle.from, settle.to, settle.spring, settle.duration], [-30, 0, 5, 200])
        compare(settle.damping.toFixed(2), "0.30")

        GiftCountModel.sigInStart()
        verify(child(view, "inAnimation").running)
        tryCompare(fakeCallLog, "count", 1)
        compare(fakeCallLog.countOf("GiftCountModel", "onInAnimationFinished"), 1)
        tryCompare(child(view, "giftview"), "x", 0)
        compare(child(view, "giftview").opacity, 1)
        wait(50)
        compare(fakeCallLog.count, 1)
    }

    function test_outAnimation() {
        var view = createTemporaryObject(giftCountView, testCase.parent)
        var out = child(view, "outAnimation")
        compare([out.from, out.to, out.duration, out.easing.type], [1, 0, 1000, Easing.Linear])

        GiftCountModel.sigOutStart()
        verify(out.running)
        tryCompare(fakeCallLog, "count", 1, 20000)
        compare(fakeCallLog.countOf("GiftCountModel", "onOutAnimationFinished"), 1)
        compare(child(view, "giftview").opacity, 0)
    }

    function test_riseReplaysBlink() {
        GiftCountModel.blinkImage = "qrc:/resource/chatroom/fastReward/gift_combo.apng"
        var view = createTemporaryObject(giftCountView, testCase.parent)
        var blink = child(view, "blink")
        tryCompare(blink, "status", AnimatedImage.Ready)
        verify(blink.frameCount > 1)
        // Played once, it rests.
        tryCompare(blink, "playing", false, 20000)

        GiftCountModel.sigRise()
        compare(blink.playing, true)
        compare(blink.currentFrame, 0)
        tryCompare(blink, "playing", false, 20000)
    }
}
