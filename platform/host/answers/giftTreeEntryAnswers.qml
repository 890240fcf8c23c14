import QtQml 2.12

// The gift tree of a personal room: its announcement shows on the owner's
// first visit of the session; its pages open on the web.
QtObject {
    id: tree

    property bool _guided: false

    property Connections _entered: Connections {
        target: mainView
        function onRoomUpdate() {
            if (tree._guided || !HvlChatroomQmlModel.isPersonal || !RoomToolBarQmlModel.isRoomMaster)
                return
            tree._guided = true
            giftTreeEntry.needGuide = true
        }
    }

    function onClicked(linkUrl, openType) {
        hostAnswers.unavailable()
    }
}
