import QtQml.Models 2.12

// The bill of the current dispatch order.
ListModel {
    // The order may be sent to the boss for payment.
    property bool showSendOrder: false

    function sendOrder() {
        fakeCallLog.record("gameOrderBillModel", "sendOrder", [])
    }
}
