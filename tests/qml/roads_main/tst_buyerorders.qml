import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/BossOrderRecord"

// The buyer's orders, walked with the host's answer tables: an unpaid order
// is paid from the demo balance and then waits for the talent; a waiting one
// is cancelled; "联系ta" gives way to the message centre; a new order is
// placed, or with too little balance sends the user to recharge, outside.
Item {
    id: scene
    width: 400
    height: 564

    Component {
        id: homeComponent
        RecordHomePage {
            width: 400
            height: 519
        }
    }

    SignalSpy {
        id: toasts
        target: QmlSignalManager
        signalName: "showToast"
    }

    SignalSpy {
        id: closes
        target: BossOrderRecordModel
        signalName: "sigWindowClose"
    }

    TestCase {
        id: testCase
        name: "BuyerOrderRoads"
        when: windowShown

        function part(name, parent) {
            var found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        function init() {
            fakeCallLog.clear()
            toasts.clear()
            closes.clear()
            BossOrderRecordModel.turnTo(0, "我的订单")
            BossOrderRecordModel.step1 = false
            BossOrderRecordModel.step2 = false
            createPurcharse.priceEnough = true
            mainView.currentIndex = 0
            orderListModel.loadTab(0)
        }

        // The home page with the row of index in sight.
        function rowOf(index) {
            var page = createTemporaryObject(homeComponent, scene)
            verify(page !== null)
            part("orderList", page).forceLayout()
            waitForRendering(page)
            var row = part("orderRow" + index, part("orderList", page))
            var flick = part("homeFlickable", page)
            flick.contentY = Math.min(row.mapToItem(flick.contentItem, 0, 0).y, flick.contentHeight - flick.height)
            waitForRendering(page)
            return row
        }

        function test_rowButtons_data() {
            return [
                { tag: "pay an unpaid order", row: 0, button: "payButton", status: 2, name: "待接单",
                  toast: "支付成功" },
                { tag: "cancel a waiting order", row: 1, button: "cancelButton", status: 4, name: "已取消",
                  toast: "订单已取消" }
            ]
        }

        function test_rowButtons(data) {
            var row = rowOf(data.row)
            var button = part(data.button, row)
            verify(button.visible)
            mouseClick(button)
            compare(orderListModel.get(data.row).status, data.status)
            compare(orderListModel.get(data.row).statusname, data.name)
            compare(toasts.count, 1)
            compare(toasts.signalArguments[0][0], data.toast)
            tryCompare(part("payButton", row), "visible", false)
        }

        function test_contactGivesWayToTheMessageCentre() {
            var row = rowOf(2)
            mouseClick(part("contactButton", row))
            compare(closes.count, 1)
            compare(mainView.currentIndex, 4)
        }

        function test_placeAnOrder_data() {
            return [
                { tag: "balance covers it", enough: true, toast: "下单成功", page: 0 },
                { tag: "too little balance", enough: false, toast: "该功能在此处不可用", page: 2 }
            ]
        }

        function test_placeAnOrder(data) {
            BossOrderRecordModel.turnTo(2, "再次下单")
            createPurcharse.priceEnough = data.enough
            createPurcharse.createOrder()
            compare(toasts.count, 1)
            compare(toasts.signalArguments[0][0], data.toast)
            compare(BossOrderRecordModel.pageNo, data.page)
        }
    }
}
