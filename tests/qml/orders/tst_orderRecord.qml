import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/OrderRecord"

// The order record window and its rows: a bought order's state line and
// actions for every complaint and appeal state, its "more" menu, received
// orders, the talent's tabs and the empty states.
Item {
    id: scene
    width: 400
    height: 600

    ListModel {
        id: rows
    }

    Column {
        id: rowHost

        Repeater {
            id: buyRows
            model: rows
            delegate: BuyRecordItem {}
        }

        Repeater {
            id: receiveRows
            model: rows
            delegate: ReceiveRecordItem {}
        }
    }

    SignalSpy {
        id: openSpy
        signalName: "openComplant"
    }

    function bought(fields) {
        var row = { orderId: "BO1", unionId: "U1", payTime: "2026-12-01 20:15", avatar: "",
                    nickname: "晚风", payPrice: "60", complaintStatus: 0, appealStatus: 0,
                    refundStatus: 0, isExpired: 0, complaintDisputeId: "CD1", appealDisputeId: "AD1" }
        for (var key in fields)
            row[key] = fields[key]
        return row
    }

    TestCase {
        id: testCase
        name: "OrderRecord"
        when: windowShown

        readonly property var actionNames: ["detailButton", "revokeComplaintButton", "appealButton",
                                            "revokeAppealButton", "expiredButton"]
        property var window: null

        // A window's own items first: the windows it holds have parts of
        // the same names.
        function part(name, parent) {
            var found = parent.contentItem ? findChild(parent.contentItem, name) : null
            if (found === null)
                found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        function showRow(fields) {
            rows.clear()
            rows.append(bought(fields))
            receiveRows.model = null
            var item = buyRows.itemAt(0)
            verify(item !== null)
            return item
        }

        function openWindow() {
            var component = Qt.createComponent("qrc:/qml/MainSpace/OrderRecord/OrderRecord.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = createTemporaryObject(component, scene)
            verify(window !== null)
            window.showAndActive()
            waitForRendering(window.contentItem)
            return window
        }

        function init() {
            orderRecordModel.isTalenter = true
            orderRecordModel.buyrecordEmpty = false
            orderRecordModel.receiveEmpty = false
            rows.clear()
            receiveRows.model = rows
            openSpy.clear()
            fakeCallLog.clear()
        }

        function cleanup() {
            if (window)
                window.close()
            window = null
        }

        function test_stateLine_data() {
            var blue = "#8016aef0", green = "#8031a76f", grey = "#80747578", red = "#80db4c3b"
            return [
                { tag: "no complaint", c: 0, a: 0, r: 0, text: null, actions: [] },
                { tag: "no complaint, expired", c: 0, a: 0, r: 0, expired: 1, text: null, actions: [] },
                { tag: "complaint in progress", c: 1, a: 0, r: 0, text: "投诉处理中", colour: blue,
                  actions: ["detailButton", "revokeComplaintButton"] },
                { tag: "complaint in progress, expired", c: 1, a: 0, r: 0, expired: 1, text: "投诉处理中",
                  colour: blue, actions: ["detailButton"] },
                { tag: "complaint won, refunding", c: 2, a: 0, r: 1, text: "投诉成功，退款中", colour: green,
                  actions: ["detailButton"] },
                { tag: "complaint won, refunded", c: 2, a: 0, r: 2, text: "投诉成功，退款成功", colour: green,
                  actions: ["detailButton"] },
                { tag: "complaint won, refund failed", c: 2, a: 0, r: 3, text: "投诉成功，退款失败", colour: green,
                  actions: ["detailButton"] },
                { tag: "complaint withdrawn", c: 4, a: 0, r: 0, text: "投诉已撤销", colour: grey,
                  actions: ["detailButton"] },
                { tag: "complaint failed", c: 3, a: 0, r: 0, text: "投诉失败", colour: red,
                  actions: ["detailButton", "appealButton"] },
                { tag: "complaint failed, appeal expired", c: 3, a: 0, r: 0, expired: 1, text: "投诉失败",
                  colour: red, actions: ["detailButton", "expiredButton"] },
                { tag: "appeal in progress", c: 3, a: 1, r: 0, text: "申诉处理中", colour: blue,
                  actions: ["detailButton", "revokeAppealButton"] },
                { tag: "appeal in progress, expired", c: 3, a: 1, r: 0, expired: 1, text: "申诉处理中",
                  colour: blue, actions: ["detailButton"] },
                { tag: "appeal won, refunding", c: 3, a: 2, r: 1, text: "申诉成功，退款中", colour: green,
                  actions: ["detailButton"] },
                { tag: "appeal won, refunded", c: 3, a: 2, r: 2, text: "申诉成功，退款成功", colour: green,
                  actions: ["detailButton"] },
                { tag: "appeal won, refund failed", c: 3, a: 2, r: 3, text: "申诉成功，退款失败", colour: green,
                  actions: ["detailButton"] },
                { tag: "appeal failed", c: 3, a: 3, r: 0, text: "申诉失败", colour: red, actions: ["detailButton"] },
                { tag: "appeal withdrawn", c: 3, a: 4, r: 0, text: "申诉已撤销", colour: grey,
                  actions: ["detailButton"] }
            ]
        }

        function test_stateLine(data) {
            var expired = data.expired === 1
            var item = showRow({ complaintStatus: data.c, appealStatus: data.a, refundStatus: data.r,
                                 isExpired: expired ? 1 : 0 })
            var line = part("stateLine", item)
            compare(line.visible, data.text !== null)
            if (data.text !== null) {
                compare(line.text, data.text)
                compare(String(line.color), data.colour)
            }
            for (var i = 0; i < actionNames.length; ++i)
                compare(part(actionNames[i], item).visible, data.actions.indexOf(actionNames[i]) >= 0,
                        actionNames[i])
            compare(item.height, data.actions.length > 0 ? 125 : 89)
            compare(part("moreButton", item).visible, data.text === null && !expired,
                    "more only without a state line, before expiry")
        }

        // A success whose refund state is unknown keeps what the line showed.
        function test_unknownRefundKeepsLine() {
            var item = showRow({ complaintStatus: 2, refundStatus: 0 })
            compare(part("stateLine", item).text, "", "empty at first")
            verify(part("stateLine", item).visible)
            rows.setProperty(0, "refundStatus", 1)
            compare(part("stateLine", item).text, "投诉成功，退款中")
            rows.setProperty(0, "refundStatus", 0)
            compare(part("stateLine", item).text, "投诉成功，退款中")
            compare(String(part("stateLine", item).color), "#8031a76f")
        }

        function test_actionCalls_data() {
            return [
                { tag: "withdraw complaint", c: 1, a: 0, button: "revokeComplaintButton",
                  method: "RevokeComplaint", args: ["CD7", "BO7"] },
                { tag: "appeal", c: 3, a: 0, button: "appealButton", method: "InitiateAppeal",
                  args: ["CD7", "BO7"] },
                { tag: "withdraw appeal", c: 3, a: 1, button: "revokeAppealButton", method: "RevokeAppeal",
                  args: ["AD7", "BO7"] }
            ]
        }

        function test_actionCalls(data) {
            var item = showRow({ orderId: "BO7", complaintDisputeId: "CD7", appealDisputeId: "AD7",
                                 complaintStatus: data.c, appealStatus: data.a })
            mouseClick(part(data.button, item))
            compare(fakeCallLog.callsOf("orderRecordModel", "").length, 1)
            compare(fakeCallLog.lastArgs("orderRecordModel", data.method), data.args)
        }

        function test_detailPassesState() {
            var item = showRow({ orderId: "BO7", unionId: "U7", complaintStatus: 3, appealStatus: 1 })
            openSpy.target = item
            mouseClick(part("detailButton", item))
            compare(openSpy.count, 1)
            var args = openSpy.signalArguments[0]
            compare([args[0], args[1], args[2], args[3]], ["BO7", "U7", "申诉处理中", "#8016AEF0"])
        }

        function test_expiredIsInert() {
            var item = showRow({ complaintStatus: 3, isExpired: 1 })
            var button = part("expiredButton", item)
            verify(!button.enabled)
            compare(button.width, 101)
            mouseClick(button)
            compare(fakeCallLog.count, 0)
        }

        function test_refund_data() {
            return [
                { tag: "refunded", r: 2, stamp: true, price: "#46474b" },
                { tag: "refunding", r: 1, stamp: false, price: "#e8e8e9" },
                { tag: "no refund", r: 0, stamp: false, price: "#e8e8e9" }
            ]
        }

        function test_refund(data) {
            var item = showRow({ complaintStatus: 2, refundStatus: data.r })
            compare(part("refundStamp", item).visible, data.stamp)
            compare(String(part("priceText", item).color), data.price)
            compare(String(part("diamondText", item).color), data.price)
        }

        function test_receivedRow_data() {
            return [
                { tag: "refunded", r: 2, refunded: true, price: "#46474b" },
                { tag: "paid", r: 0, refunded: false, price: "#16aef0" }
            ]
        }

        function test_receivedRow(data) {
            rows.append(bought({ refundStatus: data.r, payPrice: "88" }))
            var item = receiveRows.itemAt(0)
            compare(item.height, 89)
            compare(part("refundText", item).visible, data.refunded)
            compare(part("refundStamp", item).visible, data.refunded)
            compare(part("priceText", item).text, "88")
            compare(String(part("priceText", item).color), data.price)
        }

        function test_menuClosesOutside_data() {
            // Offsets from the menu's top-left; it is 52 by 53.
            return [
                { tag: "top-left corner", dx: 0, dy: 0, open: true },
                { tag: "last pixel", dx: 51, dy: 52, open: true },
                { tag: "1 px right", dx: 52, dy: 10, open: false },
                { tag: "1 px below", dx: 10, dy: 53, open: false },
                { tag: "1 px left", dx: -1, dy: 10, open: false },
                { tag: "1 px above", dx: 10, dy: -1, open: false }
            ]
        }

        function test_menuClosesOutside(data) {
            var item = showRow({})
            var menu = part("menu", item)
            var more = part("moreButton", item)
            verify(!menu.visible)
            mouseClick(more)
            verify(menu.visible)
            // At the button's right edge less the menu's width, 37 px down the row.
            var left = more.mapToItem(null, 0, 0).x + 20 - 52
            var top = item.mapToItem(null, 0, 0).y + 37
            compare(menu.mapToItem(null, 0, 0).x, left)
            compare(menu.mapToItem(null, 0, 0).y, top)
            orderRecordModel.sigWindowClick(left + data.dx, top + data.dy)
            compare(menu.visible, data.open)
        }

        function test_menuComplains() {
            var item = showRow({ orderId: "BO9", unionId: "U9" })
            mouseClick(part("moreButton", item))
            var editor = part("editor", item)
            verify(!editor.visible)
            mouseClick(part("complainButton", item))
            verify(!part("menu", item).visible)
            verify(editor.visible)
            compare(editor.isSecondEdit, false)
            compare(editor.orderid, "BO9")
            compare(editor.unionid, "U9")
            compare(fakeCallLog.countOf("orderRecordModel", "resetEditComplaintView"), 1)
            editor.hide()
        }

        function test_tabsOnlyForTalents_data() {
            return [
                { tag: "talent", talent: true, top: 111, height: 334 },
                { tag: "not a talent", talent: false, top: 44, height: 400 }
            ]
        }

        function test_tabsOnlyForTalents(data) {
            orderRecordModel.isTalenter = data.talent
            openWindow()
            compare(part("tabBar", window).visible, data.talent)
            compare(part("receivedHelpButton", window).visible, data.talent)
            var list = part("boughtList", window)
            verify(list.visible)
            compare(list.mapToItem(null, 0, 0).y, data.top)
            compare(list.height, data.height)
            compare(fakeCallLog.countOf("orderRecordModel", "onQueryOrderRecordList"), 0,
                    "nothing asked before a tab change")
        }

        function test_tabChangeQueries() {
            openWindow()
            var bought = part("boughtView", window)
            var received = part("receivedView", window)
            verify(bought.visible)
            verify(!received.visible)
            mouseClick(part("receivedTab", window))
            compare(fakeCallLog.lastArgs("orderRecordModel", "onQueryOrderRecordList"), [2])
            verify(!bought.visible)
            verify(received.visible)
            compare(part("receivedList", window).mapToItem(null, 0, 0).y, 109, "from the tab bar's bottom")
            mouseClick(part("boughtTab", window))
            compare(fakeCallLog.lastArgs("orderRecordModel", "onQueryOrderRecordList"), [1])
            verify(bought.visible)
            verify(!received.visible)
            compare(fakeCallLog.countOf("orderRecordModel", "onQueryOrderRecordList"), 2)
        }

        function test_helpButtons_data() {
            return [
                { tag: "title bar", button: "helpButton", forBuyer: true },
                { tag: "received tab", button: "receivedHelpButton", forBuyer: false }
            ]
        }

        function test_helpButtons(data) {
            openWindow()
            mouseClick(part(data.button, window))
            compare(fakeCallLog.lastArgs("orderRecordModel", "onOpenVelthraManual"), [data.forBuyer])
        }

        function test_emptyLists_data() {
            return [
                { tag: "bought", flag: "buyrecordEmpty", empty: "boughtEmpty", list: "boughtList", tab: 0 },
                { tag: "received", flag: "receiveEmpty", empty: "receivedEmpty", list: "receivedList", tab: 1 }
            ]
        }

        function test_emptyLists(data) {
            openWindow()
            part("tabBar", window).currentIndex = data.tab
            verify(!part(data.empty, window).visible)
            verify(part(data.list, window).visible)
            orderRecordModel[data.flag] = true
            verify(part(data.empty, window).visible)
            verify(!part(data.list, window).visible)
        }

        function test_rowOpensDetail() {
            openWindow()
            var row = part("buyRow1", part("boughtList", window))
            mouseClick(part("detailButton", row))
            var detail = part("complaintView", window)
            verify(detail.visible)
            compare(detail.showorderId, "BO2026120102")
            compare(detail.showunionId, "U90002")
            compare(detail.complainttext, "投诉处理中")
            compare(detail.complaintcolor, "#8016AEF0")
            compare(fakeCallLog.lastArgs("orderRecordModel", "QueryDisputeDetails"), ["BO2026120102"])
            detail.hide()
        }

        function test_closeButton() {
            openWindow()
            mouseClick(part("closeButton", window))
            verify(!window.visible)
        }
    }
}
