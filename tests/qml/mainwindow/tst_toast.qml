import QtQuick 2.12
import QtTest 1.12

// The toast window: centred on the main window, a second at full opacity,
// then a fade and hidden; a new toast replaces a fading one.
TestCase {
    id: testCase
    name: "ToastView"
    when: windowShown

    property var toast: null

    function part(name) {
        var found = findChild(toast, name)
        verify(found !== null, "no " + name)
        return found
    }

    function init() {
        mainWindow.x = 100
        mainWindow.y = 50
        mainWindow.width = 1280
        mainWindow.height = 760
        var component = Qt.createComponent("qrc:/qml/MainSpace/ToastView.qml")
        compare(component.status, Component.Ready, component.errorString())
        toast = createTemporaryObject(component, testCase)
        verify(toast !== null)
    }

    function test_centredOnMainWindow() {
        verify(!toast.visible)
        QmlSignalManager.showToast("已保存", "", 0)
        verify(toast.visible)
        verify(toast.width > 0 && toast.height > 0)
        fuzzyCompare(toast.x, 100 + (1280 - toast.width) / 2, 1)
        fuzzyCompare(toast.y, 50 + (760 - toast.height) / 2, 1)
        // It follows the main window.
        mainWindow.x = 300
        mainWindow.width = 800
        fuzzyCompare(toast.x, 300 + (800 - toast.width) / 2, 1)
        compare(toast.width, part("toast").width, "the window is the toast's size")
    }

    function test_looks_data() {
        return [
            { tag: "plain", title: "", type: 0, icon: "", background: "#f2000000", colour: "#e8e8e9", padH: 20, padV: 16 },
            { tag: "point", title: "提示", type: 0, icon: "qrc:/resource/common/icon_toast_point.png", background: "#292a2f", colour: "#a2a3a5", padH: 32, padV: 32 },
            { tag: "success", title: "成功", type: 1, icon: "qrc:/resource/common/icon_toast_success.png", background: "#292a2f", colour: "#a2a3a5", padH: 32, padV: 32 },
            { tag: "error", title: "失败", type: 2, icon: "qrc:/resource/common/icon_toast_error.png", background: "#292a2f", colour: "#a2a3a5", padH: 32, padV: 32 },
            { tag: "other type", title: "失败", type: 7, icon: "qrc:/resource/common/icon_toast_error.png", background: "#292a2f", colour: "#a2a3a5", padH: 32, padV: 32 }
        ]
    }

    function test_looks(data) {
        QmlSignalManager.showToast("网络异常，请稍后重试", data.title, data.type)
        var row = part("titleRow")
        compare(row.visible, data.title !== "")
        if (data.icon !== "")
            compare(String(part("titleIcon").source), data.icon)
        var content = part("contentText")
        compare(content.text, "网络异常，请稍后重试")
        compare(String(content.color), data.colour)
        var column = content.parent
        compare(part("toast").width, column.width + 2 * data.padH)
        compare(part("toast").height, column.height + 2 * data.padV)
    }

    function test_longTextWraps() {
        var text = ""
        for (var i = 0; i < 40; ++i)
            text += "长"
        QmlSignalManager.showToast(text, "", 0)
        var content = part("contentText")
        compare(content.width, 223, "at most 220 + 3 wide")
        verify(content.lineCount > 1)
        QmlSignalManager.showToast("短", "", 0)
        compare(part("contentText").width, Math.min(part("contentText").implicitWidth + 10, 220) + 3)
    }

    // The toast's timer that holds it at full opacity, and its fade (they
    // have no names: found by their kind among the window's objects).
    function member(kind, test) {
        var found = []
        for (var i = 0; i < toast.data.length; ++i) {
            if (test(toast.data[i]))
                found.push(toast.data[i])
        }
        compare(found.length, 1, "one " + kind)
        return found[0]
    }

    function hold() {
        return member("hold timer", function(o) { return o.interval !== undefined && o.repeat !== undefined })
    }

    function fade() {
        return member("fade", function(o) { return o.duration !== undefined && o.to !== undefined })
    }

    // Waits until the hold ends; whether the toast stayed at full opacity
    // all the while.
    function heldAtFullOpacity() {
        var box = part("toast")
        var full = true
        tryVerify(function() {
            if (hold().running && box.opacity !== 1)
                full = false
            return !hold().running
        }, 20000, "the hold ends")
        return full
    }

    function test_fadesThenHides() {
        compare(hold().interval, 1000)
        verify(!hold().repeat)
        compare(fade().duration, 500)
        QmlSignalManager.showToast("再见", "", 0)
        var box = part("toast")
        compare(box.opacity, 1)
        verify(hold().running)
        verify(heldAtFullOpacity(), "full opacity for a second")
        tryVerify(function() { return box.opacity < 1 }, 20000)
        tryCompare(toast, "visible", false, 20000)
    }

    function test_newToastDuringFade() {
        QmlSignalManager.showToast("第一条", "", 0)
        var box = part("toast")
        // A fade slow enough to be caught halfway on a loaded machine.
        fade().duration = 60000
        tryVerify(function() { return box.opacity < 0.9 && box.opacity > 0 }, 20000)
        QmlSignalManager.showToast("第二条", "", 1)
        compare(box.opacity, 1, "back to full opacity")
        compare(part("contentText").text, "第二条")
        verify(toast.visible)
        verify(!fade().running)
        verify(hold().running, "a full second again")
        fade().duration = 500
        verify(heldAtFullOpacity(), "a full second again")
        verify(toast.visible)
        tryCompare(toast, "visible", false, 20000)
    }
}
