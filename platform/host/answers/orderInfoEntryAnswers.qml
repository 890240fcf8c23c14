import QtQml 2.12

// The order-information entry of a dispatch room asks for the bill.
QtObject {
    function onClicked() {
        orderInfoEntry.showOrderDetail()
    }
}
