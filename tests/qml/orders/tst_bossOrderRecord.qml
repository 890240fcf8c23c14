import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/BossOrderRecord"

// The buyer's order window: its title bar and pages, the first-use guide,
// the home page with playmates and orders, an order row's buttons, menu and
// countdown, and the playmates page.
Item {
    id: scene
    width: 400
    height: 564

    Component {
        id: rowComponent
        BossOrderItem {}
    }

    Component {
        id: homeComponent
        RecordHomePage {
            width: 400
            height: 519
        }
    }

    Component {
        id: playmatesComponent
        RecordPageOne {
            width: 400
            height: 519
        }
    }

    TestCase {
        id: testCase
        name: "BossOrderRecord"
        when: windowShown

        function part(name, parent) {
            var found = findChild(parent, name)
            verify(found !== null, "no " + name)
            return found
        }

        function resetModel() {
            BossOrderRecordModel.pageNo = 0
            BossOrderRecordModel.canReturn = false
            BossOrderRecordModel.step1 = false
            BossOrderRecordModel.step2 = false
            BossOrderRecordModel.getXdList(0)
            playmateTitleModel.sumCount = 6
        }

        function makeHome() {
            var page = createTemporaryObject(homeComponent, scene)
            verify(page !== null)
            var list = part("orderList", page)
            list.forceLayout()
            waitForRendering(page)
            return page
        }

        // The row, with the page scrolled to bring it to the top, so clicks reach it.
        function orderRow(page, index) {
            var row = part("orderRow" + index, part("orderList", page))
            var flick = part("homeFlickable", page)
            flick.contentY = Math.min(row.mapToItem(flick.contentItem, 0, 0).y, flick.contentHeight - flick.height)
            return row
        }

        function makeWindow() {
            var component = Qt.createComponent("qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml")
            compare(component.status, Component.Ready, component.errorString())
            var window = createTemporaryObject(component, scene)
            verify(window !== null)
            window.showAndActive()
            waitForRendering(window.contentItem)
            return window
        }

        function init() {
            resetModel()
            fakeCallLog.clear()
        }

        // The countdown text

        function test_secToTime_data() {
            return [
                { tag: "59", s: 59, text: "00:59" },
                { tag: "60", s: 60, text: "01:00" },
                { tag: "3599", s: 3599, text: "59:59" },
                { tag: "3600 drops the hour", s: 3600, text: "00:00" },
                { tag: "3725", s: 3725, text: "02:05" },
                { tag: "0", s: 0, text: "00:00" },
                { tag: "-1", s: -1, text: "" }
            ]
        }

        function test_secToTime(data) {
            var row = createTemporaryObject(rowComponent, scene)
            compare(row.sec_to_time(data.s), data.text)
        }

        function test_countdownToZero() {
            BossOrderRecordModel.curTabNo = 2
            fakeCallLog.clear()
            var row = createTemporaryObject(rowComponent, scene, { proRemainTime: 3 })
            var text = part("countdownText", row)
            // A second a tick, the first at once; the test gives the ticks
            // after the first, the timer's own being an hour apart.
            var countdown = part("countdown", row)
            compare(countdown.interval, 1000)
            verify(countdown.repeat)
            verify(countdown.triggeredOnStart)
            verify(countdown.running)
            countdown.interval = 3600000
            tryCompare(text, "text", "00:02", 20000, "at once")
            countdown.triggered()
            compare(text.text, "00:01")
            compare(fakeCallLog.countOf("BossOrderRecordModel", "getXdList"), 0)
            countdown.triggered()
            compare(text.text, "00:00")
            compare(fakeCallLog.callsOf("BossOrderRecordModel", "getXdList").length, 1)
            compare(fakeCallLog.lastArgs("BossOrderRecordModel", "getXdList"), [2])
            verify(!part("countdown", row).running, "stops at 0")
            compare(row.proRemainTime, 0)
        }

        function test_countdownStartingSpent_data() {
            return [
                { tag: "0", remain: 0 },
                { tag: "negative", remain: -5 }
            ]
        }

        function test_countdownStartingSpent(data) {
            var row = createTemporaryObject(rowComponent, scene, { proRemainTime: data.remain })
            verify(!part("countdown", row).running, "nothing to count down")
            compare(part("countdownText", row).text, "")
            compare(row.proRemainTime, data.remain)
            compare(fakeCallLog.countOf("BossOrderRecordModel", "getXdList"), 0, "never asks for the list")
        }

        // An order row's buttons, on the sample rows (BuyerOrderFakes.cpp)

        function test_rowButtons_data() {
            return [
                { tag: "unpaid", row: 0, shown: ["cancelButton", "contactButton", "payButton"], model: [] },
                { tag: "waiting", row: 1, shown: ["cancelButton", "contactButton"], model: [] },
                { tag: "finished", row: 2, shown: ["moreButton", "contactButton", "againButton"], model: ["去评价"] },
                { tag: "finished, complained of", row: 3, shown: ["contactButton"], model: ["查看投诉"] },
                { tag: "finished, appealed", row: 4, shown: ["contactButton"], model: ["查看申诉"] },
                { tag: "finished, expired", row: 5, shown: ["contactButton", "againButton"], model: ["申诉期已过"] },
                { tag: "cancelled", row: 6, shown: ["contactButton", "againButton"], model: [] }
            ]
        }

        function test_rowButtons(data) {
            var row = orderRow(makeHome(), data.row)
            var names = ["moreButton", "cancelButton", "contactButton", "payButton", "againButton"]
            for (var i = 0; i < names.length; ++i)
                compare(part(names[i], row).visible, data.shown.indexOf(names[i]) >= 0, names[i])
            for (var j = 0; j < data.model.length; ++j)
                compare(part("modelButton" + j, row).textStr, data.model[j])
            compare(findChild(row, "modelButton" + data.model.length), null)
        }

        // A finished order offers the menu and a new order only while nothing is disputed.
        function test_finishedRowButtons_data() {
            return [
                { tag: "untroubled", complaint: 0, appeal: 0, expired: 0, more: true, again: true },
                { tag: "complaint", complaint: 1, appeal: 0, expired: 0, more: false, again: false },
                { tag: "appeal", complaint: 0, appeal: 1, expired: 0, more: false, again: false },
                { tag: "both", complaint: 2, appeal: 1, expired: 0, more: false, again: false },
                { tag: "expired", complaint: 0, appeal: 0, expired: 1, more: false, again: true },
                { tag: "expired with a complaint", complaint: 1, appeal: 0, expired: 1, more: false, again: false }
            ]
        }

        function test_finishedRowButtons(data) {
            var row = createTemporaryObject(rowComponent, scene, {
                proStatus: 3, proComplaintStatus: data.complaint, proAppealStatus: data.appeal,
                proIsExpired: data.expired })
            compare(part("moreButton", row).visible, data.more)
            compare(part("againButton", row).visible, data.again)
            verify(!part("cancelButton", row).visible)
            verify(!part("payButton", row).visible)
            verify(part("contactButton", row).visible)
        }

        function test_rowCalls_data() {
            return [
                { tag: "model button", row: 3, button: "modelButton0", method: "BossOrderRecordModel.btnClicked",
                  args: ["查看投诉", "BO20263103", "C503", ""] },
                { tag: "another model button", row: 2, button: "modelButton0", method: "BossOrderRecordModel.btnClicked",
                  args: ["去评价", "BO20263102", "", ""] },
                { tag: "cancel", row: 0, button: "cancelButton", method: "BossOrderRecordModel.cancelRepurchase",
                  args: ["BO20263100"] },
                { tag: "contact", row: 1, button: "contactButton", method: "BossOrderRecordModel.openChat",
                  args: ["70002", false] },
                { tag: "pay", row: 0, button: "payButton", method: "createPurcharse.onItemPayPrice",
                  args: ["20", 1, "BO20263100"] },
                { tag: "again", row: 2, button: "againButton", method: "BossOrderRecordModel.turn_writeorder_page",
                  args: ["70003", "BO20263102", false, 0] }
            ]
        }

        function test_rowCalls(data) {
            var row = orderRow(makeHome(), data.row)
            fakeCallLog.clear()
            mouseClick(part(data.button, row))
            var parts = data.method.split(".")
            compare(fakeCallLog.callsOf(parts[0], parts[1]).length, 1)
            compare(fakeCallLog.lastArgs(parts[0], parts[1]), data.args)
            compare(fakeCallLog.countOf("BossOrderRecordModel", "sendClickEvent"), 0, "a button is not a row click")
        }

        function test_lapsedButton() {
            var row = orderRow(makeHome(), 5)
            var button = part("modelButton0", row)
            verify(!button.enabled)
            verify(Qt.colorEqual(button.contentItem.color, "#80A2A3A5"), "dimmed")
            verify(Qt.colorEqual(button.background.border.color, "#80A2A3A5"), "dimmed")
            fakeCallLog.clear()
            mouseClick(button)
            compare(fakeCallLog.countOf("BossOrderRecordModel", "btnClicked"), 0)
        }

        function test_rowLine() {
            var page = makeHome()
            compare(part("noteText", orderRow(page, 3)).text, "投诉处理中")
            var row = orderRow(page, 1)
            compare(part("priceText", row).text, "80钻石", "price times count")
            compare(part("statusText", row).text, "待接单")
            fakeCallLog.clear()
            mouseClick(row, 200, 60)
            compare(fakeCallLog.countOf("BossOrderRecordModel", "sendClickEvent"), 1)
        }

        function test_menu() {
            var row = orderRow(makeHome(), 2)
            var menu = part("menu", row)
            verify(!menu.visible)
            var more = part("moreButton", row)
            mouseClick(more)
            verify(menu.visible)
            compare(menu.x, more.mapToItem(null, 0, 0).x - 32)
            compare(menu.y, 140)
            fakeCallLog.clear()
            mouseClick(part("complainButton", menu))
            compare(fakeCallLog.lastArgs("BossOrderRecordModel", "turn_wComplaint_page"), ["BO20263102", false])
            verify(!menu.visible)
            mouseClick(more)
            verify(menu.visible)
            BossOrderRecordModel.sigWindowClick()
            verify(!menu.visible, "a click elsewhere closes it")
        }

        // The home page

        function test_moreControls_data() {
            return [
                { tag: "4", sumCount: 4, visible: false },
                { tag: "5", sumCount: 5, visible: true }
            ]
        }

        function test_moreControls(data) {
            playmateTitleModel.sumCount = data.sumCount
            var page = makeHome()
            compare(part("moreControls", page).visible, data.visible)
            if (!data.visible)
                return
            mouseClick(part("moreText", page))
            mouseClick(part("moreArrow", page))
            compare(fakeCallLog.countOf("BossOrderRecordModel", "turn_playmate_page"), 2)
        }

        function test_playmateCard() {
            var page = makeHome()
            var list = part("playmateList", page)
            list.forceLayout()
            compare(list.count, playmateTitleModel.count)
            var card = list.itemAtIndex(1)
            compare(card.proName, "晚风")
            verify(!part("onlineDot", card).visible)
            verify(part("onlineDot", list.itemAtIndex(0)).visible)
            mouseClick(part("cardAgainButton", card))
            compare(fakeCallLog.lastArgs("BossOrderRecordModel", "turn_writeorder_page"), ["70002", "SO20261102", true, 1])
            mouseClick(part("cardAvatar", card))
            compare(fakeCallLog.lastArgs("playmateModel", "onAvaClicked"), ["70002"])
        }

        function test_emptyAndFullList() {
            var page = makeHome()
            var flick = part("homeFlickable", page)
            var list = part("orderList", page)
            compare(list.height, list.count * 172)
            verify(flick.contentHeight >= 320 + list.height)
            verify(part("endLine", page).visible)
            verify(!part("emptyOrders", page).visible)
            BossOrderRecordModel.getXdList(2)
            compare(list.count, 0)
            compare(flick.contentHeight, 248)
            verify(!part("endLine", page).visible)
            verify(part("emptyOrders", page).visible)
        }

        function test_tabChangeLoadsList() {
            var page = makeHome()
            var tabs = part("orderTabs", page)
            compare(tabs.currentIndex, 0)
            compare(fakeCallLog.countOf("BossOrderRecordModel", "getXdList"), 0, "creating the tabs is no change")
            mouseClick(part("orderTab3", page))
            compare(fakeCallLog.lastArgs("BossOrderRecordModel", "getXdList"), [3])
            compare(part("orderList", page).count, 1, "the sample cancelled orders")
        }

        function test_tabFollowsModel() {
            var page = makeHome()
            BossOrderRecordModel.getXdList(1)
            compare(part("orderTabs", page).currentIndex, 1)
        }

        function test_endAsksForMore() {
            var page = makeHome()
            var flick = part("homeFlickable", page)
            fakeCallLog.clear()
            flick.contentY = flick.contentHeight - flick.height - 1
            compare(fakeCallLog.countOf("BossOrderRecordModel", "getXdListMore"), 0)
            flick.contentY = flick.contentHeight - flick.height
            compare(fakeCallLog.countOf("BossOrderRecordModel", "getXdListMore"), 1)
        }

        // The playmates page

        function test_playmateRows() {
            var page = createTemporaryObject(playmatesComponent, scene)
            var list = part("playmateRows", page)
            list.forceLayout()
            var row = part("playmateRow2", list)
            verify(row.proHorizontal)
            compare(row.height, 80)
            compare(part("rowContent", row).text, "上次下单: 和平精英 x3")
            mouseClick(part("rowAgainButton", row))
            compare(fakeCallLog.lastArgs("BossOrderRecordModel", "turn_writeorder_page"), ["70003", "SO20261103", true, 2])
            list.contentY = Math.max(0, list.contentHeight - list.height) + 1
            verify(fakeCallLog.countOf("playmateModel", "addMore") >= 1)
        }

        // The window

        function test_titleBar_data() {
            return [
                { tag: "home", pageNo: 0, canReturn: false, back: false, titleX: 16, help: true, close: true },
                { tag: "playmates", pageNo: 1, canReturn: true, back: true, titleX: 40, help: false, close: false },
                { tag: "write order", pageNo: 2, canReturn: true, back: true, titleX: 40, help: false, close: false },
                { tag: "empty", pageNo: 5, canReturn: false, back: false, titleX: 16, help: false, close: true }
            ]
        }

        function test_titleBar(data) {
            var window = makeWindow()
            BossOrderRecordModel.pageNo = data.pageNo
            BossOrderRecordModel.canReturn = data.canReturn
            var content = part("titleBar", window.contentItem)
            compare(part("backButton", content).visible, data.back)
            compare(part("titleText", content).parent.x, data.titleX)
            compare(part("helpButton", content).visible, data.help)
            compare(part("closeButton", content).visible, data.close)
            for (var i = 0; i <= 5; ++i)
                compare(part("page" + i, window.contentItem).visible, i === data.pageNo, "page " + i)
            if (data.back) {
                mouseClick(part("backButton", content))
                compare(fakeCallLog.countOf("BossOrderRecordModel", "turn_normal_page"), 1)
            }
            if (data.help) {
                mouseClick(part("helpButton", content))
                compare(fakeCallLog.countOf("BossOrderRecordModel", "openVelthra"), 1)
            }
            if (data.close) {
                mouseClick(part("closeButton", content))
                tryCompare(window, "visible", false)
            }
        }

        function test_emptyPage() {
            var window = makeWindow()
            BossOrderRecordModel.pageNo = 5
            mouseClick(part("goOrderButton", part("page5", window.contentItem)))
            compare(fakeCallLog.countOf("BossOrderRecordModel", "openChatRoom"), 1)
        }

        function test_sigWindowClose() {
            var window = makeWindow()
            BossOrderRecordModel.sigWindowClose()
            tryCompare(window, "visible", false)
        }

        function test_guide_data() {
            return [
                { tag: "through the chat button", end: "guideChatButton" },
                { tag: "through the tip's close button", end: "closeButton" }
            ]
        }

        function test_guide(data) {
            BossOrderRecordModel.step1 = true
            var window = makeWindow()
            var guide = part("guide", window.contentItem)
            verify(guide.visible)
            verify(part("guidePicture", guide).visible)
            verify(!part("guideChatButton", guide).visible)
            var tip = part("guideTip", guide)
            verify(!tip.visible)
            mouseClick(part("guideAgainButton", guide))
            verify(!part("guidePicture", guide).visible)
            verify(!part("guideAgainButton", guide).visible)
            verify(part("guideChatButton", guide).visible)
            verify(tip.visible)
            compare(fakeCallLog.count, 0, "the first step only moves on")
            mouseClick(part(data.end, data.end === "closeButton" ? tip : guide))
            compare(fakeCallLog.countOf("BossOrderRecordModel", "onStep1Disappear"), 1)
            verify(!guide.visible)
            window.close()
        }
    }
}
