import QtQml 2.12

// What the room logic does when the room's right column calls it.
QtObject {
    // The room shown becomes a favourite (or no longer is): the lobby's
    // "收藏" tab lists it.
    function onColletedClicked() {
        var collected = !RoomRightQmlModel.collected
        RoomRightQmlModel.collected = collected
        roomListModel.setFavourite({ roomId: RoomTitileBarQmlModel.roomId,
                                     roomTitle: RoomTitileBarQmlModel.roomName,
                                     roomCover: mainView.roomIcon }, collected)
    }
}
