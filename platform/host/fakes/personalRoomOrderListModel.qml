import QtQml.Models 2.12

// Orders of a personal room: its talents, and the order reminder.
ListModel {
    signal showReceiveOrderCard()

    function onQueryPersonalTalenter() {
        fakeCallLog.record("personalRoomOrderListModel", "onQueryPersonalTalenter", [])
    }
}
