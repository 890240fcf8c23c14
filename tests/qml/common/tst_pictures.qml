import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.12

// Avatars, the rounded picture and the drawing helpers.
TestCase {
    id: testCase
    name: "Pictures"
    when: windowShown
    // Shown, so that visibility, clicks and playing follow the items under test.
    visible: true
    width: 400
    height: 400

    SignalSpy {
        id: clickSpy
        signalName: "avaClicekd"
    }

    function create(doc, properties) {
        var component = Qt.createComponent("qrc:/qml/Common/" + doc + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var object = createTemporaryObject(component, testCase, properties || {})
        verify(object !== null, doc)
        return object
    }

    function init() {
        fakeCallLog.clear()
        clickSpy.clear()
    }

    function test_avatarRequests_data() {
        return [
            { tag: "round avatar always resized", doc: "AvaItem", properties: { imageCrop: false },
              expected: "a.png?imageView2/0/w/120/h/120" },
            { tag: "round avatar of its own size", doc: "AvaItem", properties: { width: 32, height: 32 },
              expected: "a.png?imageView2/0/w/64/h/64" },
            { tag: "animated avatar, crop on", doc: "AnimationAvaItem", properties: { width: 30, height: 30 },
              expected: "a.png?imageView2/0/w/60/h/60" },
            { tag: "animated avatar, crop off", doc: "AnimationAvaItem",
              properties: { width: 30, height: 30, imageCrop: false }, expected: "a.png?s=1" }
        ]
    }

    function test_avatarRequests(data) {
        var avatar = create(data.doc, data.properties)
        avatar.avaImageSource = httpStub.base + "a.png?s=1"
        compare(fakeCallLog.lastArgs("CppUtils", "download")[0], httpStub.base + data.expected)
    }

    function test_avatarWithoutPicture() {
        var avatar = create("AvaItem")
        compare(avatar.width, 60)
        compare(avatar.height, 60)
        avatar.avaImageSource = undefined
        avatar.avaImageSource = null
        compare(fakeCallLog.countOf("CppUtils", "download"), 0)
    }

    function test_avatarClicks_data() {
        return [
            { tag: "round avatar", doc: "AvaItem", properties: {} },
            { tag: "animated avatar", doc: "AnimationAvaItem", properties: { width: 40, height: 40 } }
        ]
    }

    function test_avatarClicks(data) {
        var avatar = create(data.doc, data.properties)
        clickSpy.target = avatar
        mouseClick(avatar, 2, 2)
        mouseClick(avatar, avatar.width - 2, avatar.height - 2)
        compare(clickSpy.count, 2)
    }

    // A still picture is drawn pre-rounded by one picture item; an animated
    // one, or one that cannot be read, keeps the masked animated picture.
    function test_animatedAvatarPaths_data() {
        return [
            { tag: "png", file: function () { return testFiles.writePng("still.png", 50, 50) }, still: true },
            { tag: "gif of one frame", file: function () { return testFiles.writeGif("one.gif", 1) }, still: true },
            { tag: "gif of three frames", file: function () { return testFiles.writeGif("three.gif", 3) },
              still: false, shown: true },
            { tag: "absent", file: function () { return testFiles.url("absent.png") }, still: false, shown: false }
        ]
    }

    function test_animatedAvatarPaths(data) {
        var avatar = create("AnimationAvaItem", { width: 25, height: 25 })
        avatar.avaImageSource = data.file()
        var round = findChild(avatar, "roundPicture")
        if (data.still) {
            tryCompare(round, "status", Image.Ready)
            verify(round.visible)
            compare(String(round.source).indexOf("image://roundpicture/"), 0)
            compare(round.sourceSize, Qt.size(25, 25))
            compare(findChild(avatar, "animatedPicture"), null)
        } else {
            compare(String(round.source), "")
            verify(!round.visible)
            var animated = findChild(avatar, "animatedPicture")
            verify(animated !== null)
            tryCompare(animated, "status", data.shown ? AnimatedImage.Ready : AnimatedImage.Error)
        }
        // A later picture replaces the earlier one on whichever path it takes.
        avatar.avaImageSource = ""
        compare(String(round.source), "")
        tryVerify(function () { return findChild(avatar, "animatedPicture") === null })
    }

    function test_animatedAvatarPlaysWhileVisible() {
        var avatar = create("AnimationAvaItem", { width: 40, height: 40,
                                                  avaImageSource: testFiles.writeGif("ava.gif", 3, 2) })
        var image = findChild(avatar, "animatedPicture")
        verify(image !== null)
        tryCompare(image, "playing", true)
        avatar.visible = false
        compare(image.playing, false)
        avatar.visible = true
        compare(image.playing, true)
    }

    Component {
        id: avatarWindow

        Window {
            width: 60
            height: 60
        }
    }

    // Shown in a window of its own that is then hidden (closed or sent to
    // the tray), the avatar stays visible as an item: the window's
    // visibility stops it.
    function test_animatedAvatarStopsInAHiddenWindow() {
        var window = createTemporaryObject(avatarWindow, testCase)
        verify(window !== null)
        window.show()
        tryCompare(window, "visible", true)
        var component = Qt.createComponent("qrc:/qml/Common/AnimationAvaItem.qml")
        compare(component.status, Component.Ready, component.errorString())
        var avatar = component.createObject(window.contentItem, { width: 40, height: 40,
                                                                  avaImageSource: testFiles.writeGif("ava.gif", 3, 2) })
        verify(avatar !== null)
        var image = findChild(avatar, "animatedPicture")
        verify(image !== null)
        tryCompare(image, "playing", true)
        window.hide()
        verify(avatar.visible)
        compare(image.playing, false)
        window.show()
        tryCompare(image, "playing", true)
        avatar.destroy()
    }

    function test_radiusImage() {
        var url = testFiles.writePng("round.png", 8, 8)
        var picture = create("RadiusImage", { width: 20, height: 20, radius: 6, url: url })
        tryCompare(picture, "status", Image.Ready)
        compare(fakeCallLog.countOf("CppUtils", "download"), 0)
        picture.url = testFiles.url("absent.png")
        tryCompare(picture, "status", Image.Error)
    }

    function test_radiusImageCropsOnlyWhenAsked_data() {
        return [
            { tag: "default", crop: undefined, expected: "r.png?k=1" },
            { tag: "crop", crop: true, expected: "r.png?imageView2/0/w/40/h/20" }
        ]
    }

    function test_radiusImageCropsOnlyWhenAsked(data) {
        var properties = { width: 20, height: 10 }
        if (data.crop !== undefined)
            properties.crop = data.crop
        var picture = create("RadiusImage", properties)
        picture.url = httpStub.base + "r.png?k=1"
        compare(fakeCallLog.lastArgs("CppUtils", "download")[0], httpStub.base + data.expected)
    }

    function test_circleProgress_data() {
        return [
            { tag: "default", properties: {}, progress: 0.5 },
            { tag: "count-down full", properties: { minValue: 0, maxValue: 20, value: 20 }, progress: 1 },
            { tag: "count-down three quarters", properties: { maxValue: 20, value: 15 }, progress: 0.75 },
            { tag: "range not from 0", properties: { minValue: 50, maxValue: 150, value: 100 }, progress: 0.5 },
            { tag: "above the range", properties: { value: 250 }, progress: 1 },
            { tag: "below the range", properties: { value: -5 }, progress: 0 },
            { tag: "empty range", properties: { minValue: 10, maxValue: 10, value: 10 }, progress: 0 }
        ]
    }

    function test_circleProgress(data) {
        var ring = create("CircleProgress", data.properties)
        compare(ring.width, 32)
        compare(ring.height, 32)
        tryCompare(ring, "progress", data.progress)
    }

    function test_circleProgressAnimates() {
        var ring = create("CircleProgress")
        ring.value = 100
        verify(ring.progress < 1, "the change is animated")
        tryCompare(ring, "progress", 1)
    }

    function test_specialRectangleCorners_data() {
        return [
            { tag: "four radii", radiuses: [16, 0, 16, 0], expected: [16, 0, 16, 0] },
            { tag: "none", radiuses: [], expected: [0, 0, 0, 0] },
            { tag: "too few", radiuses: [19, 5], expected: [19, 5, 0, 0] }
        ]
    }

    function test_specialRectangleCorners(data) {
        var shape = create("SpecialRectangle", { width: 87, height: 298, radiuses: data.radiuses })
        for (var corner = 0; corner < 4; ++corner)
            compare(shape.radiusOf(corner), data.expected[corner], "corner " + corner)
        compare(String(shape.color), "#ffffff")
    }

    Rectangle {
        id: blurred
        x: 10
        y: 20
        width: 300
        height: 250
        color: "steelblue"
    }

    Component {
        id: veil
        Rectangle { objectName: "veil"; color: "#1AFFFFFF" }
    }

    function test_partialBlurFollowsTarget() {
        var blur = create("PartialBlur", { blurTarget: blurred, blurHeight: 126, offsetY: 124, mask: veil })
        compare(blur.x, 10)
        compare(blur.y, 20)
        compare(blur.width, 300)
        compare(blur.height, 250)
        compare(blur.blurWidth, 300)
        compare(blur.blurRadius, 45)
        var shown = findChild(blur, "veil")
        verify(shown !== null, "the mask is loaded in the strip")
        compare(shown.width, 300)
        compare(shown.height, 126)
        compare(shown.mapToItem(blurred, 0, 0).y, 124)
    }

    function test_partialBlurDefaults() {
        var blur = create("PartialBlur", { blurTarget: blurred })
        compare(blur.offsetX, 0)
        compare(blur.offsetY, 0)
        compare(blur.blurHeight, 200)
    }
}
