import QtQuick 2.12
import QtTest 1.12
import QtTorvel.Window 1.0

// The panels live in this item: a TestCase itself is never visible.
Item {
    id: scene
    width: 800
    height: 600

TestCase {
    id: testCase
    name: "WindowFrames"
    when: windowShown

    Component {
        id: hostComponent
        PanelHost {}
    }

    Component {
        id: clientComponent
        Rectangle {
            width: 200
            height: 100
        }
    }

    Component {
        id: resizableComponent
        FramelessWindow {
            width: 300
            height: 200
            minimumWidth: 300
            maximumWidth: 300
            minimumHeight: 150
            maximumHeight: 400
            borderWidth: 5
        }
    }

    SignalSpy {
        id: closedSpy
        signalName: "closed"
    }

    function init() {
        fakeCallLog.clear()
        closedSpy.clear()
    }

    function createHost() {
        var host = createTemporaryObject(hostComponent, scene)
        verify(host)
        return host
    }

    function dragTitle(panel, dx, dy) {
        var bar = findChild(panel, "titleBar")
        mousePress(bar, 60, 20)
        mouseMove(bar, 60 + dx, 20 + dy, -1, Qt.LeftButton)
        mouseRelease(bar, 60 + dx, 20 + dy)
    }

    function test_panelMovesIntoMainViewOnceAndKeepsItsPlace() {
        var host = createHost()
        var panel = host.panelA
        compare(panel.parent, host.creator)
        verify(panel.firstShow)

        panel.show()
        compare(panel.parent, host.view)
        verify(!panel.firstShow)
        compare(panel.x, 200)
        compare(panel.y, 125)

        panel.x = 10
        panel.y = 20
        closedSpy.target = panel
        panel.close()
        verify(!panel.visible)
        compare(closedSpy.count, 1)
        compare(panel.parent, host.view)

        // Shown again without show(): same parent, same place.
        panel.visible = true
        compare(panel.parent, host.view)
        compare(panel.x, 10)
        compare(panel.y, 20)

        // show() centres it again.
        panel.close()
        panel.show()
        compare(panel.parent, host.view)
        compare(panel.x, 200)
        compare(panel.y, 125)
    }

    function test_panelDeclaredInHiddenViewStillShows() {
        var host = createHost()
        var panel = host.hiddenPanel
        panel.show()
        compare(panel.parent, host.view)
        verify(panel.visible)
        compare(panel.x, 250)
        compare(panel.y, 150)
    }

    function test_reshownPanelComesAboveLaterPanels_data() {
        return [
            { tag: "show()", direct: false },
            { tag: "visible", direct: true }
        ]
    }

    function test_reshownPanelComesAboveLaterPanels(data) {
        var host = createHost()
        host.panelA.show()
        host.panelB.show()
        verify(host.panelB.z > host.panelA.z)
        host.panelA.close()
        if (data.direct)
            host.panelA.visible = true
        else
            host.panelA.show()
        verify(host.panelA.z > host.panelB.z)
    }

    function test_clickBringsPanelToFront_data() {
        return [
            { tag: "free area", x: 150, y: 120, controlClicks: 0 },
            { tag: "control", x: 30, y: 70, controlClicks: 1 },
            { tag: "title row", x: 100, y: 20, controlClicks: 0 }
        ]
    }

    function test_clickBringsPanelToFront(data) {
        var host = createHost()
        host.panelA.show()
        host.panelB.show()
        host.panelA.x = 0
        host.panelB.x = 400
        verify(host.panelB.z > host.panelA.z)

        mouseClick(host.panelA, data.x, data.y)
        verify(host.panelA.z > host.panelB.z)
        // The click still reaches the panel's own controls.
        compare(host.controlClicks, data.controlClicks)
    }

    function test_dragStaysInsideParent_data() {
        // The parent is 600 x 400, the panel 200 x 150, centred at (200, 125).
        return [
            { tag: "inside", dx: 30, dy: -20, x: 230, y: 105 },
            { tag: "past left", dx: -500, dy: 0, x: 0, y: 125 },
            { tag: "past top", dx: 0, dy: -500, x: 200, y: 0 },
            { tag: "past right and bottom", dx: 900, dy: 900, x: 400, y: 250 }
        ]
    }

    function test_dragStaysInsideParent(data) {
        var host = createHost()
        var panel = host.panelA
        panel.show()
        dragTitle(panel, data.dx, data.dy)
        compare(panel.x, data.x)
        compare(panel.y, data.y)
    }

    function test_panelLargerThanParentSitsAtZero_data() {
        return [
            { tag: "wider", width: 700, height: 100, x: 0, y: 150 },
            { tag: "higher", width: 100, height: 500, x: 250, y: 0 },
            { tag: "both", width: 700, height: 500, x: 0, y: 0 }
        ]
    }

    function test_panelLargerThanParentSitsAtZero(data) {
        var host = createHost()
        var panel = host.panelB
        panel.width = data.width
        panel.height = data.height
        panel.show()
        compare(panel.x, data.x)
        compare(panel.y, data.y)
        // Dragging cannot move it off 0 on that axis; the other axis follows.
        dragTitle(panel, 50, 50)
        compare(panel.x, data.width > 600 ? 0 : data.x + 50)
        compare(panel.y, data.height > 400 ? 0 : data.y + 50)
    }

    function test_clientLayout_data() {
        return [
            { tag: "panel, sized by client", doc: "ClassBWindow", auto: true },
            { tag: "panel, client stretched", doc: "ClassBWindow", auto: false },
            { tag: "window, sized by client", doc: "ClassAWindow", auto: true },
            { tag: "window, client stretched", doc: "ClassAWindow", auto: false }
        ]
    }

    function test_clientLayout(data) {
        var client = createTemporaryObject(clientComponent, testCase)
        var component = Qt.createComponent("qrc:/qml/Common/" + data.doc + ".qml")
        var frame = createTemporaryObject(component, testCase, { autoSizeByClient: data.auto, client: client })
        verify(frame)
        if (data.auto) {
            compare(frame.width, 200)
            compare(frame.height, 140)
            // Follows the client's later changes.
            client.width = 320
            client.height = 180
            compare(frame.width, 320)
            compare(frame.height, 220)
            frame.titleBarHeight = 50
            compare(frame.height, 230)
            compare(client.y, 0)
        } else {
            compare(frame.width, 400)
            compare(frame.height, 500)
            compare(client.width, 400)
            compare(client.height, 460)
            frame.titleBarHeight = 60
            compare(client.height, 440)
        }
    }

    function test_windowCloseButtonEmitsClosed_data() {
        return [
            { tag: "close button", byButton: true, closed: 1 },
            { tag: "close()", byButton: false, closed: 0 }
        ]
    }

    function test_windowCloseButtonEmitsClosed(data) {
        var component = Qt.createComponent("qrc:/qml/Common/ClassAWindow.qml")
        var win = createTemporaryObject(component, testCase)
        closedSpy.target = win
        win.showAndActive()
        tryCompare(win, "visible", true)
        if (data.byButton)
            mouseClick(findChild(win.contentItem, "closeButton"))
        else
            win.close()
        tryCompare(win, "visible", false)
        compare(closedSpy.count, data.closed)
    }

    function test_windowTitleRowDrags_data() {
        return [
            { tag: "title row", button: false, moved: true },
            { tag: "close button", button: true, moved: false }
        ]
    }

    function test_windowTitleRowDrags(data) {
        var component = Qt.createComponent("qrc:/qml/Common/ClassAWindow.qml")
        var win = createTemporaryObject(component, testCase)
        win.show()
        tryCompare(win, "visible", true)
        compare(win.title, "这是窗口")
        var item = data.button ? findChild(win.contentItem, "closeButton") : win.titleBar
        var x0 = win.x
        var y0 = win.y
        mousePress(item, 10, 10)
        mouseMove(item, 40, 25, -1, Qt.LeftButton)
        if (data.moved) {
            tryCompare(win, "x", x0 + 30)
            tryCompare(win, "y", y0 + 15)
        } else {
            wait(20)
            compare(win.x, x0)
            compare(win.y, y0)
        }
        mouseRelease(item, 40, 25)
    }

    function test_framelessWindowResizesByItsBorder_data() {
        // Width is fixed (minimum = maximum); height runs from 150 to 400.
        return [
            { tag: "bottom edge", x: 150, y: 198, dx: 0, dy: 50, width: 300, height: 250 },
            { tag: "bottom edge, past maximum", x: 150, y: 198, dx: 0, dy: 900, width: 300, height: 400 },
            { tag: "top edge, below minimum", x: 150, y: 1, dx: 0, dy: 120, width: 300, height: 150 },
            { tag: "fixed right edge", x: 298, y: 100, dx: 60, dy: 0, width: 300, height: 200 },
            { tag: "inside the border", x: 150, y: 100, dx: 0, dy: 50, width: 300, height: 200 }
        ]
    }

    function test_framelessWindowResizesByItsBorder(data) {
        var win = createTemporaryObject(resizableComponent, testCase)
        win.show()
        tryCompare(win, "visible", true)
        var item = win.contentItem
        mousePress(item, data.x, data.y)
        mouseMove(item, data.x + data.dx, data.y + data.dy, -1, Qt.LeftButton)
        mouseRelease(item, data.x + data.dx, data.y + data.dy)
        tryCompare(win, "height", data.height)
        compare(win.width, data.width)
    }

    function test_baseWindowHidesWhenRoomPageIsDestroyed() {
        var component = Qt.createComponent("qrc:/qml/Common/BaseWindow.qml")
        var win = createTemporaryObject(component, testCase, { width: 100, height: 100 })
        win.show()
        tryCompare(win, "visible", true)
        mainView.chatRoomDestoryed()
        tryCompare(win, "visible", false)
    }
}
}
