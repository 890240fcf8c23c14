import QtQml 2.12

// The order-information entry of dispatch rooms: a click asks for the bill
// (answered in answers/orderInfoEntryAnswers.qml).
QtObject {
    id: entry

    property bool visible: true

    // The bill is to be shown.
    signal showOrderDetail()

    function onClicked() {
        fakeCallLog.record("orderInfoEntry", "onClicked", [])
    }
}
