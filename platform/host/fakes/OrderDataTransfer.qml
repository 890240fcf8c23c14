import QtQml 2.12

// Dispatch-order hub.
QtObject {
    // 2: a voice dispatch room.
    property int roomType: 1

    // Emitted by the views themselves, for the order logic.
    signal sigInitDisptop()
    // The room is ready to show the current order; the category panel emits it
    // when it closes after a postponed order card.
    signal sigEnterRoomReady()
}
