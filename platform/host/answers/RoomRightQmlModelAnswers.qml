import QtQml 2.12

// What the room logic does when the right column's room buttons call it.
QtObject {
    // Recording starts; a second click stops it and the recording is saved.
    function onRecordClicked() {
        RoomRightQmlModel.recorded = !RoomRightQmlModel.recorded
        if (!RoomRightQmlModel.recorded)
            RoomRightQmlModel.sigRecordEnd()
    }

    // The room shown becomes a favourite (or no longer is): the lobby's
    // "收藏" tab lists it.
    function onColletedClicked() {
        var collected = !RoomRightQmlModel.collected
        RoomRightQmlModel.collected = collected
        roomListModel.setFavourite({ roomId: RoomTitileBarQmlModel.roomId,
                                     roomTitle: RoomTitileBarQmlModel.roomName,
                                     roomCover: mainView.roomIcon }, collected)
    }

    // The room settings window with its pages.
    function onSettingClicked() {
        hostAnswers.openWindow("RoomSettingsWindow")
    }

    function onRoomCloseTipClick() {
        RoomRightQmlModel.roomCloseTip = false
    }

    // Closing the room minimises it: the user stays in the room.
    function closeRoomClick() {
        RoomRightQmlModel.showMiniSize()
    }
}
