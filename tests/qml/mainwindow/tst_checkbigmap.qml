import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.12

// The picture viewer: shown on showBigImage, zoomed by the wheel within its
// bounds, reset by each new picture, closed when it loses activation.
TestCase {
    id: testCase
    name: "CheckBigMap"
    when: windowShown
    width: 400
    height: 400

    property var viewer: null

    // Another window to take the activation away.
    Window {
        id: otherWindow
        width: 50
        height: 50
    }

    function part(name) {
        var found = findChild(viewer, name)
        verify(found !== null, "no " + name)
        return found
    }

    function notches(count) {
        var area = part("flickable").parent
        for (var i = 0; i < Math.abs(count); ++i)
            mouseWheel(area, area.width / 2, area.height / 2, 0, count > 0 ? 120 : -120)
    }

    function init() {
        var component = Qt.createComponent("qrc:/qml/MainSpace/CheckBigMap.qml")
        compare(component.status, Component.Ready, component.errorString())
        viewer = component.createObject(null)
        verify(viewer !== null)
    }

    function cleanup() {
        otherWindow.hide()
        viewer.destroy()
        viewer = null
    }

    function test_frame() {
        compare(viewer.windowTitle, "查看大图")
        compare(viewer.width, 350)
        compare(viewer.height, 391)
        compare(viewer.minimumWidth, 350)
        compare(viewer.minimumHeight, 391)
        compare(viewer.maximumWidth, 500)
        compare(viewer.maximumHeight, 600)
        compare(viewer.borderWidth, 5)
        verify((viewer.flags & Qt.Tool) === Qt.Tool, "a tool window")
    }

    function test_showBigImage() {
        verify(!viewer.visible)
        QmlSignalManager.showBigImage("qrc:/host/sample/avatar.png")
        tryCompare(viewer, "visible", true)
        var picture = part("picture")
        compare(picture.cacheSource, "qrc:/host/sample/avatar.png")
        compare(picture.width, 350)
        compare(picture.height, 350)
        verify(picture.playing)
        compare(viewer.zoom, 1)
    }

    // A picture keeps its proportions inside the square: a wide one fills
    // the width, a square one the whole square.
    function test_pictureKeepsItsAspect_data() {
        return [
            { tag: "16:9", url: "qrc:/host/sample/room_bg_party.png", width: 350, height: 350 * 360 / 640 },
            { tag: "3:2", url: "qrc:/host/sample/noble_icon.png", width: 350, height: 350 * 48 / 72 },
            { tag: "square", url: "qrc:/host/sample/avatar.png", width: 350, height: 350 }
        ]
    }

    function test_pictureKeepsItsAspect(data) {
        QmlSignalManager.showBigImage(data.url)
        var picture = part("picture")
        tryCompare(picture, "status", Image.Ready)
        fuzzyCompare(picture.paintedWidth, data.width, 1)
        fuzzyCompare(picture.paintedHeight, data.height, 1)
    }

    function test_zoomBounds_data() {
        return [
            { tag: "one up", steps: [1], zoom: 1.3 },
            { tag: "thirteen up", steps: [13], zoom: 4.9 },
            { tag: "fourteen up passes 5 once", steps: [14], zoom: 5.2 },
            { tag: "no further up", steps: [14, 3], zoom: 5.2 },
            { tag: "one down", steps: [-1], zoom: 0.7 },
            { tag: "no further down", steps: [-1, -4], zoom: 0.7 },
            { tag: "up and back", steps: [3, -3], zoom: 1 },
            { tag: "top then down", steps: [20, -2], zoom: 4.6 }
        ]
    }

    function test_zoomBounds(data) {
        QmlSignalManager.showBigImage("qrc:/host/sample/avatar.png")
        tryCompare(viewer, "visible", true)
        for (var i = 0; i < data.steps.length; ++i)
            notches(data.steps[i])
        fuzzyCompare(viewer.zoom, data.zoom, 1e-9)
        // The picture follows in an animation; its box grows with it, the
        // view only up to the window's content area, centred.
        tryVerify(function() { return Math.abs(viewer.shownZoom - data.zoom) < 1e-9 }, 20000)
        var zoomed = part("zoomed")
        var flickable = part("flickable")
        var area = flickable.parent
        fuzzyCompare(zoomed.width, 350 * data.zoom, 0.01)
        fuzzyCompare(flickable.width, Math.min(350 * data.zoom, area.width), 0.01)
        fuzzyCompare(flickable.height, Math.min(350 * data.zoom, area.height), 0.01)
        fuzzyCompare(flickable.x, (area.width - flickable.width) / 2, 0.5)
        compare(part("picture").scale, viewer.shownZoom)
    }

    function test_touchpadPartsAddUp() {
        QmlSignalManager.showBigImage("qrc:/host/sample/avatar.png")
        tryCompare(viewer, "visible", true)
        var area = part("flickable").parent
        for (var i = 0; i < 3; ++i)
            mouseWheel(area, 10, 10, 0, 40)
        fuzzyCompare(viewer.zoom, 1.3, 1e-9)
    }

    function test_newPictureResetsZoom() {
        QmlSignalManager.showBigImage("qrc:/host/sample/avatar.png")
        tryCompare(viewer, "visible", true)
        notches(4)
        fuzzyCompare(viewer.zoom, 2.2, 1e-9)
        QmlSignalManager.showBigImage("qrc:/host/sample/room_party.png")
        compare(viewer.zoom, 1)
        compare(part("picture").cacheSource, "qrc:/host/sample/room_party.png")
        verify(viewer.visible)
    }

    function test_losingActivationCloses() {
        QmlSignalManager.showBigImage("qrc:/host/sample/avatar.png")
        tryCompare(viewer, "active", true)
        otherWindow.show()
        otherWindow.requestActivate()
        tryCompare(viewer, "visible", false)
        compare(part("picture").cacheSource, "")
    }
}
