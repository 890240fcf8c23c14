import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Voice"

// The order of a dispatch room, walked with the host's answer tables: the
// entry shows the bill, the boss confirms and pays it; the host's published
// order shows the pushing page and ends with a reason. (The boss's coin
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
        gameOrderBillModel.orderStatus = 0
        PushVoiceQmlModel.ispushing = false
    }

    function test_billConfirmedAndPaid() {
        var bill = createTemporaryObject(billWindow, testCase)
        verify(!bill.visible)
        orderInfoEntry.onClicked()
        tryCompare(bill, "visible", true)
        waitForRendering(bill.contentItem)
        mouseClick(child(bill.contentItem, "confirmButton"))
        compare(gameOrderBillModel.orderStatus, 1)
        var expected = 0
        for (var i = 0; i < gameOrderBillModel.count; ++i)
            expected += gameOrderBillModel.get(i).unitPrice * gameOrderBillModel.get(i).amount
        compare(gameOrderBillModel.orderPrice, expected)
        compare(gameOrderBillModel.payablePrice, expected - gameOrderBillModel.orderDiscount)
        var payButton = child(bill.contentItem, "payButton")
        tryCompare(payButton, "visible", true)
        mouseClick(payButton)
        compare(gameOrderBillModel.orderStatus, 2)
        compare(child(bill.contentItem, "payState").text, "已支付")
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

    Component { id: signalSpy; SignalSpy {} }
}
