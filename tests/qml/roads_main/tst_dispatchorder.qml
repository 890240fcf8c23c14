import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Voice"

// The order of a dispatch room, walked with the host's answer tables: the
// entry shows the bill, the boss confirms and pays it; the host's published
// order shows the pushing page, whose countdowns run, holds a talent who is
// pulled onto a seat ("抱上麦") and ends with a reason. (The boss's coin
// payment from the chat card: tests/app/tst_mainroads.cpp.)
TestCase {
    id: testCase

    name: "DispatchOrder"
    when: windowShown
    width: 400
    height: 700

    Component { id: billWindow; GameOrderBillView {} }

    function child(parent, name) {
        var found = findChild(parent, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        fakeCallLog.clear()
        // The bill as the host sent it: one of each talent, 60币 in all.
        for (var i = 0; i < gameOrderBillModel.count; ++i)
            gameOrderBillModel.setProperty(i, "amount", 1)
        gameOrderBillModel.orderPrice = 60
        gameOrderBillModel.orderStatus = 0
        gameOrderBillModel.balanceStatus = 1
        PushVoiceQmlModel.ispushing = false
        hostWallet.reset()
    }

    function showBill() {
        var bill = createTemporaryObject(billWindow, testCase)
        verify(!bill.visible)
        orderInfoEntry.onClicked()
        tryCompare(bill, "visible", true)
        waitForRendering(bill.contentItem)
        return bill
    }

    // The boss changes the amounts: "总额" follows each change, and
    // "确认订单" asks for that total less the discount.
    function test_amountsChangeTheTotal_data() {
        return [
            { tag: "plus on a row", amount: "2", total: "80", payable: "70", change: function(row) {
                mouseClick(child(row, "plusButton"))
            } },
            { tag: "plus, then minus", amount: "1", total: "60", payable: "50", change: function(row) {
                mouseClick(child(row, "plusButton"))
                mouseClick(child(row, "minusButton"))
            } },
            { tag: "an amount typed", amount: "3", total: "100", payable: "90", change: function(row) {
                var field = child(row, "amountField")
                field.forceActiveFocus()
                field.selectAll()
                keyClick(Qt.Key_3)
            } }
        ]
    }

    function test_amountsChangeTheTotal(data) {
        var bill = showBill()
        var row = child(child(bill.contentItem, "talents"), "talent0")
        compare(child(bill.contentItem, "orderPrice").text, "60")
        data.change(row)
        compare(child(row, "amountField").text, data.amount)
        compare(child(bill.contentItem, "orderPrice").text, data.total)
        mouseClick(child(bill.contentItem, "confirmButton"))
        var payable = child(bill.contentItem, "payablePrice")
        tryCompare(payable, "visible", true)
        compare(payable.text, data.payable)
        compare(child(bill.contentItem, "orderPrice").text, data.total)
    }

    function test_billConfirmedAndPaid() {
        var bill = showBill()
        mouseClick(child(bill.contentItem, "confirmButton"))
        compare(gameOrderBillModel.orderStatus, 1)
        var expected = 0
        for (var i = 0; i < gameOrderBillModel.count; ++i)
            expected += gameOrderBillModel.get(i).unitPrice * gameOrderBillModel.get(i).amount
        compare(gameOrderBillModel.orderPrice, expected)
        compare(gameOrderBillModel.payablePrice, expected - gameOrderBillModel.orderDiscount)
        var coins = hostWallet.coins
        var payButton = child(bill.contentItem, "payButton")
        tryCompare(payButton, "visible", true)
        mouseClick(payButton)
        compare(gameOrderBillModel.orderStatus, 2)
        compare(child(bill.contentItem, "payState").text, "已支付")
        compare(hostWallet.coins, coins - gameOrderBillModel.payablePrice, "the payment lowers the balance")
    }

    // The bill offers payment only while the user's coins cover it, and a
    // balance that fell after confirming takes nothing.
    function test_billShortOfCoins_data() {
        return [
            { tag: "short when confirmed", coinsLeft: 0, lowerAfterConfirm: false },
            { tag: "spent elsewhere after confirming", coinsLeft: 0, lowerAfterConfirm: true }
        ]
    }

    function test_billShortOfCoins(data) {
        var bill = showBill()
        if (!data.lowerAfterConfirm)
            hostWallet.coins = data.coinsLeft
        mouseClick(child(bill.contentItem, "confirmButton"))
        compare(gameOrderBillModel.orderStatus, 1)
        var payButton = child(bill.contentItem, "payButton")
        if (data.lowerAfterConfirm) {
            tryCompare(payButton, "visible", true)
            hostWallet.coins = data.coinsLeft
            mouseClick(payButton)
        }
        compare(gameOrderBillModel.balanceStatus, 0)
        compare(gameOrderBillModel.orderStatus, 1, "nothing paid")
        compare(hostWallet.coins, data.coinsLeft)
        tryCompare(payButton, "visible", false)
    }

    function test_pushingAndEnding() {
        PushVoiceQmlModel.pushOrder(0)
        verify(PushVoiceQmlModel.ispushing, "the pushing page")
        var reason = signalSpy.createObject(testCase, { target: PushVoiceQmlModel, signalName: "sigShowReason" })
        PushVoiceQmlModel.stopOrder()
        compare(reason.count, 1, "ending asks for the reason")
        verify(PushVoiceQmlModel.ispushing)
        PushVoiceQmlModel.sendStopReason(2, null, -1)
        verify(!PushVoiceQmlModel.ispushing)
        reason.destroy()
    }

    // Both order models push alike: the push counts down, pushing to more
    // talents waits, "抱上麦" seats the talent on a free talents' seat.
    function test_pushRunsAndSeatsATalent_data() {
        return [{ tag: "game order", model: PushOrderQmlModel, taken: TakenListModel, seat: "大神位" },
                { tag: "voice order", model: PushVoiceQmlModel, taken: VoiceTakenListModel, seat: "声优位" }]
    }

    function test_pushRunsAndSeatsATalent(data) {
        var table = hostAnswers.table(data.tag === "game order" ? "PushOrderQmlModel" : "PushVoiceQmlModel")
        table._tickMs = 20
        data.model.ispushing = false
        data.model.pushOrder(0)
        verify(data.model.ispushing)
        compare(data.model.timetiming, "03:00")
        compare(data.model.pushmoretiming, 30)
        tryVerify(function() { return data.model.timetiming < "02:58" && data.model.pushmoretiming < 28 }, 10000)
        // Pushing to more talents waits again; the push runs on.
        var running = data.model.timetiming
        data.model.pushOrder()
        compare(data.model.pushmoretiming, 30)
        verify(data.model.timetiming <= running)

        var kept = templateModel.seatModels
        var seat = seatComponent.createObject(testCase, { seatEmptyDesc: data.seat })
        var boss = seatComponent.createObject(testCase, { seatEmptyDesc: "老板位" })
        templateModel.seatModels = [boss, seat]
        var row = -1
        for (var i = 0; i < data.taken.count; ++i) {
            if (!data.taken.get(i).userIsOnSeat)
                row = i
        }
        verify(row >= 0)
        var talent = data.taken.get(row)
        data.model.holdOnGod(talent.uid)
        compare(seat.seatState, 1)
        compare(seat.seatNick, talent.nickName)
        compare(boss.seatState, 0)
        compare(data.taken.get(row).userIsOnSeat, true)
        data.taken.setProperty(row, "userIsOnSeat", false)
        templateModel.seatModels = kept
        data.model.sendStopReason(2, null, -1)
        table._tickMs = 1000
    }

    property Component seatComponent: Qt.createComponent("qrc:/host/fakes/seat/SeatModel.qml")

    Component { id: signalSpy; SignalSpy {} }
}
