import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml/Common"

// Marquees, the banner carousel, the thin scroll bars, the slider and the
// stepper. A TestCase is invisible: the controls live in the visible root.
Item {
    id: scene
    width: 600
    height: 400

    property real blockWidth: 60

    Component {
        id: blockContent
        Rectangle {
            width: scene.blockWidth
            height: 10
        }
    }

    Component {
        id: scrollerComponent
        Scroller {
            width: 100
            content: blockContent
        }
    }

    Component {
        id: scrollingTextComponent
        ScrollingText {
            width: 100
            height: 20
        }
    }

    Component {
        id: bannerComponent
        BannerView {
            width: 100
            height: 50
            delegate: Rectangle {
                width: 100
                height: 50
            }
        }
    }

    Component {
        id: verticalFlickable
        Flickable {
            width: 100
            height: 100
            clip: true
            contentWidth: 100
            ScrollBar.vertical: CommonScrollBar {}
        }
    }

    Component {
        id: horizontalFlickable
        Flickable {
            width: 100
            height: 100
            clip: true
            contentHeight: 100
            ScrollBar.horizontal: HorScrollBar { color: "#4DFFFFFF" }
        }
    }

    Component {
        id: sliderComponent
        CommonSlider {
            from: 0
            to: 100
        }
    }

    Component {
        id: stepperComponent
        Stepper {}
    }

    TestCase {
        name: "Scrolling"
        when: windowShown

        function init() {
            scene.blockWidth = 60
            mouseMove(scene, 590, 390)
        }

        function scroller(props) {
            var s = createTemporaryObject(scrollerComponent, scene, props || {})
            verify(s !== null)
            return s
        }

        // Content that fits stands still: at the left, or centred.
        function test_scrollerStill_data() {
            return [
                { tag: "left", align: false, x: 0 },
                { tag: "centred", align: true, x: 20 }
            ]
        }

        function test_scrollerStill(data) {
            var s = scroller({ horizontalAlign: data.align, spead: 1000 })
            var row = findChild(s, "row")
            verify(!findChild(s, "secondCopy").visible)
            compare(row.spacing, 0)
            compare(row.x, data.x)
            wait(100)
            compare(row.x, data.x)
            // A new width places it again.
            s.width = 200
            compare(row.x, data.align ? 70 : 0)
        }

        function test_scrollerRuns() {
            scene.blockWidth = 150
            var s = scroller({ spead: 1000 })
            var row = findChild(s, "row")
            verify(findChild(s, "secondCopy").visible)
            compare(row.spacing, 50)
            tryVerify(function () { return row.x < 0 })
            // One run is the content plus the gap; then it starts again.
            for (var i = 0; i < 10; ++i) {
                verify(row.x <= 0 && row.x >= -200, "x " + row.x)
                wait(20)
            }
        }

        // A run takes the new distance as soon as the content changes.
        function test_scrollerRestartsOnNewDistance() {
            scene.blockWidth = 150
            var s = scroller({ spead: 1000 })
            var row = findChild(s, "row")
            tryVerify(function () { return row.x < 0 })
            scene.blockWidth = 300
            tryVerify(function () { return row.x < -210 }, 20000, "runs the new distance")
            for (var i = 0; i < 10; ++i) {
                verify(row.x <= 0 && row.x >= -350, "x " + row.x)
                wait(20)
            }
        }

        // The marquee starts when the content grows past the scroller and stops
        // (back at rest) when it fits again.
        function test_scrollerStartAndStop_data() {
            return [
                { tag: "left", align: false, rest: 0 },
                { tag: "centred", align: true, rest: 20 }
            ]
        }

        function test_scrollerStartAndStop(data) {
            var s = scroller({ spead: 1000, horizontalAlign: data.align })
            var row = findChild(s, "row")
            var second = findChild(s, "secondCopy")
            compare(row.x, data.rest)
            scene.blockWidth = 150
            verify(second.visible)
            tryVerify(function () { return row.x < 0 })
            scene.blockWidth = 60
            verify(!second.visible)
            compare(row.spacing, 0)
            compare(row.x, data.rest)
            wait(50)
            compare(row.x, data.rest)
        }

        function test_scrollerSpeed() {
            // 200 pixels at 30 pixels a second: never further than 30 pixels
            // for each second since it was made (a slow machine only keeps
            // it nearer).
            scene.blockWidth = 150
            var made = Date.now()
            var s = scroller({})
            var row = findChild(s, "row")
            tryVerify(function () { return row.x < 0 })
            wait(300)
            var x = row.x
            var since = Date.now() - made
            verify(x >= -30 * since / 1000 - 1, "x " + x + " after " + since + " ms")
        }

        function test_scrollingText_data() {
            var longName = "一首名字很长很长很长很长很长的歌 - 一位名字也很长的歌手"
            return [
                { tag: "long and active scrolls", text: longName, active: true, align: false, runs: true },
                { tag: "long and inactive is elided", text: longName, active: false, align: false, runs: false },
                { tag: "short and active stands at the left", text: "歌", active: true, align: false, runs: false },
                { tag: "short and active, centred", text: "歌", active: true, align: true, runs: false },
                { tag: "short and inactive, centred", text: "歌", active: false, align: true, runs: false }
            ]
        }

        function test_scrollingText(data) {
            var s = createTemporaryObject(scrollingTextComponent, scene,
                                          { textStr: data.text, textActive: data.active, textHorizentalAlign: data.align })
            var row = findChild(s, "row")
            var text = findChild(s, "firstCopy").item
            compare(text.text, data.text)
            compare(text.font.pixelSize, 14)
            compare(text.textFormat, Text.PlainText)
            compare(findChild(s, "secondCopy").visible, data.runs)
            if (data.active) {
                compare(text.width, text.implicitWidth)
                compare(text.elide, Text.ElideNone)
            } else {
                compare(text.width, 100)
                compare(text.elide, Text.ElideRight)
                compare(text.truncated, text.implicitWidth > 100)
            }
            compare(text.horizontalAlignment, data.align ? Text.AlignHCenter : Text.AlignLeft)
            if (data.runs) {
                tryVerify(function () { return row.x < 0 })
            } else {
                compare(row.x, data.align && data.active ? (100 - text.width) / 2 : 0)
            }
        }

        function test_bannerAdvances() {
            var view = createTemporaryObject(bannerComponent, scene, { model: 3, timerInterval: 50 })
            compare(view.currentIndex, 0)
            tryCompare(view, "currentIndex", 1)
            tryCompare(view, "currentIndex", 2)
            tryCompare(view, "currentIndex", 0)
        }

        function test_bannerShowsOnePage() {
            var view = createTemporaryObject(bannerComponent, scene, { model: 3, timerInterval: 100000 })
            // The current page fills the view; its neighbours lie outside it.
            tryCompare(view.currentItem, "x", 0)
            var seen = 0
            for (var i = 0; i < view.count; ++i) {
                var page = view.itemAtIndex(i)
                if (page && page.x > -page.width + 0.5 && page.x < view.width - 0.5)
                    ++seen
            }
            compare(seen, 1)
        }

        function test_bannerWithOnePageStays() {
            var view = createTemporaryObject(bannerComponent, scene, { model: 1, timerInterval: 20 })
            wait(200)
            compare(view.currentIndex, 0)
            view.resetTimer()
            wait(100)
            compare(view.currentIndex, 0)
        }

        function test_bannerHeldWhileDragged() {
            var view = createTemporaryObject(bannerComponent, scene, { model: 3, timerInterval: 40 })
            view.dragStarted()
            wait(200)
            compare(view.currentIndex, 0)
            view.dragEnded()
            tryCompare(view, "currentIndex", 1)
        }

        function test_scrollBar_data() {
            return [
                { tag: "vertical, content fits", flickable: verticalFlickable, length: 50, shows: false },
                { tag: "vertical, content larger", flickable: verticalFlickable, length: 500, shows: true },
                { tag: "horizontal, content fits", flickable: horizontalFlickable, length: 80, shows: false },
                { tag: "horizontal, content larger", flickable: horizontalFlickable, length: 300, shows: true }
            ]
        }

        // The handle shows only while the bar is hovered or held and the
        // content does not fit, and fades out after the pointer leaves.
        function test_scrollBar(data) {
            var vertical = data.flickable === verticalFlickable
            var flickable = createTemporaryObject(data.flickable, scene,
                                                  vertical ? { contentHeight: data.length } : { contentWidth: data.length })
            var bar = vertical ? flickable.ScrollBar.vertical : flickable.ScrollBar.horizontal
            var handle = bar.contentItem
            compare(vertical ? handle.width : handle.height, vertical ? 5 : 4)
            compare(handle.radius, vertical ? 2.5 : 2)
            verify(Qt.colorEqual(handle.color, vertical ? "#1AFFFFFF" : "#4DFFFFFF"))
            compare(handle.opacity, 0)

            mouseMove(bar, bar.width / 2, bar.height / 2)
            tryCompare(bar, "hovered", true)
            verify(bar.active)
            if (data.shows) {
                tryCompare(handle, "opacity", 0.75)
                mouseMove(scene, 590, 390)
                tryCompare(bar, "active", false)
                compare(handle.opacity, 0.75)
                tryCompare(handle, "opacity", 0)
            } else {
                mousePress(bar, bar.width / 2, bar.height / 2)
                wait(50)
                compare(handle.opacity, 0)
                mouseRelease(bar, bar.width / 2, bar.height / 2)
            }
        }

        function test_slider_data() {
            return [
                { tag: "vertical at 25", vertical: true, w: 12, h: 102, value: 25, handle: [0, 67.5], fill: [4, 25.5] },
                { tag: "vertical at 0", vertical: true, w: 12, h: 102, value: 0, handle: [0, 90], fill: [4, 0] },
                { tag: "vertical at 100", vertical: true, w: 12, h: 102, value: 100, handle: [0, 0], fill: [4, 102] },
                { tag: "horizontal at 25", vertical: false, w: 400, h: 12, value: 25, handle: [97, 0], fill: [100, 4] },
                { tag: "horizontal at 100", vertical: false, w: 400, h: 12, value: 100, handle: [388, 0], fill: [400, 4] }
            ]
        }

        // Values map to the handle's place and the filled part of the track.
        function test_slider(data) {
            var slider = createTemporaryObject(sliderComponent, scene, { isVertical: data.vertical, value: data.value })
            if (!data.vertical) {
                slider.width = data.w
                slider.height = data.h
            }
            compare(slider.width, data.w)
            compare(slider.height, data.h)
            compare(slider.orientation, data.vertical ? Qt.Vertical : Qt.Horizontal)
            var track = slider.background
            compare(track.width, data.vertical ? 4 : data.w)
            compare(track.height, data.vertical ? data.h : 4)
            compare(data.vertical ? track.x : track.y, 4)
            compare(slider.handle.x, data.handle[0])
            compare(slider.handle.y, data.handle[1])
            compare(slider.handle.width, 12)
            var fill = findChild(slider, "filled")
            compare(fill.width, data.fill[0])
            compare(fill.height, data.fill[1])
            // Anchored at the track's bottom-left corner.
            compare(fill.x, 0)
            compare(fill.y + fill.height, track.height)
            verify(Qt.colorEqual(fill.color, "#16AEF0"))
            slider.handleVisible = false
            verify(!slider.handle.visible)
        }

        function test_sliderClick_data() {
            return [
                { tag: "vertical top", vertical: true, x: 6, y: 6, value: 100 },
                { tag: "vertical middle", vertical: true, x: 6, y: 51, value: 50 },
                { tag: "vertical bottom", vertical: true, x: 6, y: 96, value: 0 },
                { tag: "horizontal left", vertical: false, x: 6, y: 6, value: 0 },
                { tag: "horizontal middle", vertical: false, x: 200, y: 6, value: 50 }
            ]
        }

        function test_sliderClick(data) {
            var slider = createTemporaryObject(sliderComponent, scene, { isVertical: data.vertical, value: 30 })
            if (!data.vertical) {
                slider.width = 400
                slider.height = 12
            }
            mouseClick(slider, data.x, data.y)
            compare(Math.round(slider.value), data.value)
        }

        function test_stepper_data() {
            return [
                { tag: "plus", start: 0, button: "plus", clicks: 3, number: 3 },
                { tag: "minus", start: 0, button: "minus", clicks: 3, number: -3 },
                { tag: "plus stops at 12", start: 10, button: "plus", clicks: 5, number: 12 },
                { tag: "minus stops at -12", start: -10, button: "minus", clicks: 5, number: -12 },
                { tag: "minus from the top", start: 12, button: "minus", clicks: 1, number: 11 },
                { tag: "a text number", start: "5", button: "plus", clicks: 1, number: 6 }
            ]
        }

        function test_stepper(data) {
            var stepper = createTemporaryObject(stepperComponent, scene, { number: data.start })
            var button = findChild(stepper, data.button)
            for (var i = 0; i < data.clicks; ++i)
                mouseClick(button)
            compare(stepper.number, data.number)
            compare(typeof stepper.number, "number")
            compare(findChild(stepper, "number").text, String(data.number))
            compare(findChild(stepper, "plus").enabled, data.number < 12)
            compare(findChild(stepper, "minus").enabled, data.number > -12)
        }
    }
}
