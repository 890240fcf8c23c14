import QtQml 2.12

// What the red-packet logic does when the room's red-packet entry is clicked.
QtObject {
    // Grabbing a packet is settled by the service, outside the client.
    function onRedPacketEntryClicked() {
        hostAnswers.unavailable()
    }
}
