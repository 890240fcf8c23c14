import QtQuick 2.12
import QtTest 1.12
import "Road.js" as Road

// The decoration detail road: a click on a nickname pendant in the chat
// feed opens that decoration's detail (held by the main view); its price
// plans choose, buying is outside. (The user's own pendant and bubble, on
// their own messages: tests/app/tst_roomkinds.)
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

        // The header of the first row of the room's feed whose sender wears
        // a nickname pendant (as the row's view reads it).
        function pendantWearer() {
            var itemData = Qt.UserRole + 2
            for (var row = 0; row < normalMsgModel.rowCount(); ++row) {
                var data = normalMsgModel.data(normalMsgModel.index(row, 0), itemData)
                if (data && data.userInfo && data.userInfo.nicknameTaillight !== "")
                    return data.userInfo
            }
            return null
        }

        // A click on a fan's nickname pendant opens that decoration's detail,
        // with the fan's name; its plans choose, buying is outside.
        function test_pendantClickOpensItsDetail() {
            var view = createView()
            // The detail window is made when it is first asked for.
            var detail = detailWindow(view)
            verify(detail === undefined || !detail.visible)
            var fan = pendantWearer()
            verify(fan !== null)
            fan.onNicknameTaillightClick(fan.uid, fan.nickLightId, fan.nickName)
            tryVerify(function() { return (detail = detailWindow(view)) !== undefined })
            tryCompare(detail, "visible", true)
            compare(pendantDetail.isBubble, false)
            compare(pendantDetail.pendantImg, fan.nicknameTaillight)
            compare(pendantDetail.nickname, fan.nickName)
            compare(pendantDetail.pendantName, "樱花头饰")
            compare(Road.withText(detail.contentItem, "樱花头饰").length, 1)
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
