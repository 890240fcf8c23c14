import QtQml 2.12

// What the room logic does when the input row calls it.
QtObject {
    // The user has seen the pendant tip: it stays closed.
    function onPendantClicked() {
        RoomInputAreaQmlModel.pendantBubbleShow = false
    }
}
