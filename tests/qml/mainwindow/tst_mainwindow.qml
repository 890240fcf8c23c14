import QtQuick 2.12
import QtTest 1.12

// The main window document: title bar over main view, every click reported,
// the host's signals opening their windows, the picture viewer made once.
// A TestCase is invisible: the views under test live in the visible scene.
Item {
    id: scene
    width: 1280
    height: 760

    TestCase {
        id: testCase
        name: "MainWindow"
        when: windowShown

        property var window: null

        SignalSpy {
            id: clickSpy
            target: mainWindow
            signalName: "sigWindowClick"
        }

        function part(name) {
            var found = findChild(window, name)
            verify(found !== null, "no " + name)
            return found
        }

        function init() {
            mainView.currentIndex = 0
            mainView.chatRoomVisible = false
            var component = Qt.createComponent("qrc:/qml/MainSpace/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = createTemporaryObject(component, scene, { width: 1280, height: 760 })
            verify(window !== null)
            clickSpy.clear()
            fakeCallLog.clear()
        }

        function test_layout() {
            var view = part("mainview")
            compare(view.y, 52, "the main view starts under the 52-high title bar")
            compare(view.height, 760 - 52)
            compare(view.width, 1280)
            compare(mainWindow.titleBar.height, 52)
        }

        // The picture viewer and the toast window are made when first asked
        // for; later requests go to the same window.
        function test_picturesViewerMadeOnFirstUse() {
            verify(!window.bigImg, "no picture viewer before the first picture")
            QmlSignalManager.showBigImage("qrc:/resource/common/loading.apng")
            verify(window.bigImg !== undefined && window.bigImg !== null, "the picture viewer is made")
            var viewer = window.bigImg
            compare(viewer.windowTitle, "查看大图")
            verify(viewer.visible)
            compare(String(findChild(viewer, "picture").cacheSource), "qrc:/resource/common/loading.apng")
            QmlSignalManager.showBigImage("qrc:/resource/common/warning.png")
            compare(window.bigImg, viewer, "made once")
            verify(viewer.visible)
            compare(String(findChild(viewer, "picture").cacheSource), "qrc:/resource/common/warning.png")
            viewer.close()
        }

        function test_toastMadeOnFirstUse() {
            var loader = part("toastWindow")
            verify(loader.item === null, "no toast window before the first toast")
            QmlSignalManager.showToast("已保存", "", 0)
            var toast = part("toast")
            verify(loader.item.visible)
            compare(findChild(toast, "contentText").text, "已保存")
            QmlSignalManager.showToast("网络异常", "提示", 2)
            compare(findChild(toast, "contentText").text, "网络异常")
            compare(findChild(toast, "titleText").text, "提示")
            loader.item.hide()
        }

        function test_everyClickIsReported_data() {
            return [
                { tag: "bare page area", x: 700, y: 400, calls: 0 },
                { tag: "bare title bar", x: 300, y: 26, calls: 0 },
                { tag: "settings button", x: -1, y: -1, calls: 1 }
            ]
        }

        function test_everyClickIsReported(data) {
            if (data.x < 0) {
                var button = findChild(window, "settingButton")
                mouseClick(button)
            } else {
                mouseClick(window, data.x, data.y)
            }
            compare(clickSpy.count, 1)
            compare(fakeCallLog.countOf("mainTitleBar", "setting"), data.calls, "the click still reaches its control")
        }

        function test_hostSignalsOpenWindows_data() {
            return [
                { tag: "guild", signal: "sigShowMyGuid", window: "myGuild" },
                { tag: "guild invitations", signal: "sigShowInviteGuid", window: "inviteGuild" },
                { tag: "order records", signal: "sigShowOrderRecord", window: "orderRecord" },
                { tag: "buyer's orders", signal: "sigShowBossOrderRecord", window: "bossOrderRecord" }
            ]
        }

        // The windows are built after the first frame; a signal before that
        // builds its window at once.
        function test_hostSignalsOpenWindows(data) {
            tryVerify(function () { return findChild(window, data.window) !== null },
                      20000, "built after the first frame")
            var shown = part(data.window)
            verify(!shown.visible)
            mainWindow[data.signal]()
            verify(shown.visible)
            shown.close()
        }

        function test_hostSignalsOpenWindowsAtOnce_data() {
            return test_hostSignalsOpenWindows_data()
        }

        function test_hostSignalsOpenWindowsAtOnce(data) {
            // A window of its own, asked for in the same turn as it is made.
            var component = Qt.createComponent("qrc:/qml/MainSpace/MainWindow.qml")
            var early = createTemporaryObject(component, scene, { width: 1280, height: 760 })
            mainWindow[data.signal]()
            var shown = findChild(early, data.window)
            verify(shown !== null)
            verify(shown.visible)
            shown.close()
        }

        function test_premiumGuide() {
            var guide = part("vurAdirGuide")
            verify(!guide.visible)
            mainWindow.sigShowVurAdirGuid(true)
            verify(guide.visible)
            compare(guide.width, 1280, "over the whole window")
            compare(guide.height, 760)
            mainWindow.sigShowVurAdirGuid(false)
            verify(!guide.visible)
        }
    }
}
