import QtQuick 2.12
import QtTest 1.12
import "Road.js" as Road

// The decoration detail road: a click on a nickname pendant in the chat
// feed, or a right click on a chat bubble, opens the decoration's detail
// (held by the main view); its price plans choose, buying is outside.
Item {
    id: scene
    width: 1280
    height: 708

    TestCase {
        id: testCase

        name: "DecorationDetailRoads"
        when: windowShown

        SignalSpy {
            id: toasts
            target: QmlSignalManager
            signalName: "showToast"
        }

        function createView() {
            var component = Qt.createComponent("qrc:/qml/MainSpace/MainView.qml")
            compare(component.status, Component.Ready, component.errorString())
            var view = createTemporaryObject(component, scene, { width: 1280, height: 708 })
            verify(view !== null)
            return view
        }

        // The main view makes the detail window in its loader on first use.
        function detailWindow(view) {
            var loader = findChild(view, "decorateDetail")
            return loader && loader.item ? loader.item : undefined
        }

        function init() {
            fakeCallLog.clear()
            toasts.clear()
            pendantDetail.curSpecId = "s2"
        }

        // A feed row's header reports these clicks under its list's name.
        function test_rowClicksOpenTheDetail_data() {
            return [
                { tag: "nickname pendant", list: "normalMsgModel", method: "onNicknameTaillightClick",
                  args: ["20002", "light1", "星星不眨眼"], bubble: false },
                { tag: "chat bubble", list: "historyMsgModel", method: "onBubbleImgClick", args: [], bubble: true }
            ]
        }

        function test_rowClicksOpenTheDetail(data) {
            var view = createView()
            // The detail window is made when it is first asked for.
            var detail = detailWindow(view)
            verify(detail === undefined || !detail.visible)
            fakeCallLog.record(data.list, data.method, data.args)
            tryVerify(function() { return (detail = detailWindow(view)) !== undefined })
            tryCompare(detail, "visible", true)
            compare(pendantDetail.isBubble, data.bubble)
            // Choosing a plan; buying is a payment, outside the client.
            var plan = null
            tryVerify(function() { return Road.settled(testCase, plan = Road.visibleNamed(detail.contentItem, "plan0"),
                                                       detail.contentItem) }, 20000)
            mouseClick(plan)
            compare(pendantDetail.curSpecId, "s1")
            mouseClick(Road.visibleNamed(detail.contentItem, "operButton"))
            compare(toasts.count, 1)
            detail.hide()
        }
    }
}
