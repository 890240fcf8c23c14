import QtQuick 2.12
import QtTest 1.12

// The host's received orders: the actions by order state, the reject
// confirmation, the empty state, loading on showing and near the end, and
// the finish-service tip.
Item {
    id: scene
    width: 400
    height: 564

    TestCase {
        id: testCase
        name: "MyOrderRecord"
        when: windowShown

        property var window: null

        function part(name, parent) {
            var found = findChild(parent || window, name)
            verify(found !== null, "no " + name)
            return found
        }

        function row(index) {
            var list = part("orderList")
            list.positionViewAtIndex(index, 0)
            return part("orderRow" + index, list)
        }

        function init() {
            myOrderRecord.currentIndex = 0
            myOrderRecord.orderRecordTip = false
            var component = Qt.createComponent("qrc:/qml/MainSpace/OrderRecord/MyOrderRecord.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = createTemporaryObject(component, scene)
            verify(window !== null)
            fakeCallLog.clear()
            window.show()
            waitForRendering(window.contentItem)
        }

        function cleanup() {
            window.hide()
        }

        function test_showingLoadsCurrentTab() {
            compare(fakeCallLog.callsOf("myOrderRecord", "tabClicked").length, 1)
            compare(fakeCallLog.lastArgs("myOrderRecord", "tabClicked"), [0], "the index, not the id")
            var bar = part("tabBar")
            mouseClick(part("tab2", bar))
            compare(fakeCallLog.lastArgs("myOrderRecord", "tabClicked"), [22], "a click passes the tab's id")
            compare(myOrderRecord.currentIndex, 2)
            window.hide()
            window.show()
            compare(fakeCallLog.lastArgs("myOrderRecord", "tabClicked"), [2])
        }

        // The sample tab 0: waiting, accepted, accepted under complaint, finished.
        function test_actionsByState_data() {
            return [
                { tag: "waiting", row: 0, finish: false, reject: true, accept: true, complaint: "" },
                { tag: "accepted", row: 1, finish: true, reject: false, accept: false, complaint: "" },
                { tag: "accepted, complained of", row: 2, finish: false, reject: false, accept: false,
                  complaint: "投诉处理中", colour: "#747578" },
                { tag: "served", row: 3, finish: false, reject: false, accept: false,
                  complaint: "已服务", colour: "#31a76f" }
            ]
        }

        function test_actionsByState(data) {
            var item = row(data.row)
            compare(part("finishButton", item).visible, data.finish)
            verify(part("contactButton", item).visible, "always")
            compare(part("rejectButton", item).visible, data.reject)
            compare(part("acceptButton", item).visible, data.accept)
            // The model's text, the time left to accept.
            if (data.accept) {
                verify(myOrderRecord.orderRecordModel.get(data.row).remainTime !== "")
                compare(part("acceptButton", item).textStr, myOrderRecord.orderRecordModel.get(data.row).remainTime)
            }
            var complaint = part("complaintText", item)
            compare(complaint.visible, data.complaint !== "")
            compare(complaint.text, data.complaint)
            if (data.colour)
                compare(String(complaint.color), data.colour)
            compare(item.height, 160)
        }

        function test_actionCalls_data() {
            return [
                { tag: "accept", row: 0, button: "acceptButton", args: ["SO20261200", 1] },
                { tag: "finish", row: 1, button: "finishButton", args: ["SO20261201", 2] },
                { tag: "contact passes the buyer", row: 1, button: "contactButton", args: ["88001", 8] }
            ]
        }

        function test_actionCalls(data) {
            mouseClick(part(data.button, row(data.row)))
            compare(fakeCallLog.callsOf("myOrderRecord", "orderAuditCommit").length, 1)
            compare(fakeCallLog.lastArgs("myOrderRecord", "orderAuditCommit"), data.args)
        }

        function test_rejectConfirmation() {
            var popup = part("rejectPopup")
            compare(popup.currentOrderId, "")
            verify(!popup.visible)
            mouseClick(part("rejectButton", row(0)))
            tryCompare(popup, "opened", true)
            compare(popup.currentOrderId, "SO20261200")
            compare(popup.width, window.width)
            compare(popup.height, 168)
            mouseClick(part("rejectCancel", popup.contentItem))
            tryCompare(popup, "visible", false)
            compare(fakeCallLog.countOf("myOrderRecord", "orderAuditCommit"), 0, "cancel calls nothing")
            mouseClick(part("rejectButton", row(0)))
            tryCompare(popup, "opened", true)
            mouseClick(part("rejectConfirm", popup.contentItem))
            tryCompare(popup, "visible", false)
            compare(fakeCallLog.callsOf("myOrderRecord", "orderAuditCommit").length, 1)
            compare(fakeCallLog.lastArgs("myOrderRecord", "orderAuditCommit"), ["SO20261200", 0])
        }

        function test_noRecords_data() {
            return [
                { tag: "none in this tab", type: 1, tabs: true },
                { tag: "none at all", type: 0, tabs: false }
            ]
        }

        function test_noRecords(data) {
            var empty = part("emptyState")
            verify(!empty.visible, "hidden at start")
            myOrderRecord.orderRecordModel.hasNoRecords(data.type)
            verify(empty.visible)
            compare(part("tabBar").visible, data.tabs)
            compare(part("orderList").visible, data.tabs)
            if (data.tabs) {
                mouseClick(part("tab1", part("tabBar")))
                verify(!empty.visible, "a tab change hides it")
                return
            }
            fakeCallLog.clear()
            window.hide()
            window.show()
            verify(part("tabBar").visible, "back on the next showing")
            verify(part("orderList").visible)
            compare(fakeCallLog.lastArgs("myOrderRecord", "tabClicked"), [0])
        }

        function test_moreNearTheEnd() {
            var list = part("orderList")
            mouseClick(part("tab1", part("tabBar")))
            fakeCallLog.clear()
            list.contentY = 0
            compare(fakeCallLog.count, 0, "nothing far from the end")
            list.contentY = list.contentHeight - list.height - 31
            compare(fakeCallLog.count, 0)
            list.contentY = list.contentHeight - list.height - 29
            compare(fakeCallLog.lastArgs("myOrderRecord", "tabClicked"), [1, true])
            verify(list.count > 6, "the next part came")
        }

        function test_footerRow() {
            myOrderRecord.tabClicked(0, true)
            myOrderRecord.tabClicked(0, true)
            var list = part("orderList")
            var last = row(list.count - 1)
            compare(last.height, 60)
            verify(part("footerText", last).visible)
            compare(part("footerText", last).text, "仅显示近3个月的下单记录")
        }

        function test_finishTip_data() {
            return [
                { tag: "on the named row", tip: true, showIndex: 1, row: 1, visible: true },
                { tag: "on another row", tip: true, showIndex: 1, row: 0, visible: false },
                { tag: "switched off", tip: false, showIndex: 1, row: 1, visible: false }
            ]
        }

        function test_finishTip(data) {
            myOrderRecord.orderRecordModel.currentShowIndex = data.showIndex
            myOrderRecord.orderRecordTip = data.tip
            var item = row(data.row)
            var tip = part("finishTip", item)
            compare(tip.visible, data.visible)
            if (!data.visible)
                return
            var finish = part("finishButton", item)
            var buttonEdge = finish.mapToItem(tip.parent, finish.width, 0)
            compare(tip.x + tip.width, buttonEdge.x + 22)
            compare(tip.y + tip.height, buttonEdge.y - 8)
            mouseClick(part("finishTipClose", tip))
            compare(fakeCallLog.countOf("myOrderRecord", "orderTipsClose"), 1)
            verify(!tip.visible)
        }
    }
}
