import QtQml 2.12

// Dispatch-order hub.
QtObject {
    // 2: a voice dispatch room.
    property int roomType: 1
    // The order form's sex: "2" all, "0" female, "1" male.
    property string sexId: "2"
    // The lowest diamond price the chosen category allows.
    property int curLowestPrice: 50
    // The order form's remark.
    property string curRemark: ""

    // Emitted by the views themselves, for the order logic.
    signal sigInitDisptop()
    // The room is ready to show the current order; the category panel emits it
    // when it closes after a postponed order card.
    signal sigEnterRoomReady()
}
