import QtQml 2.12

// The dispatch room's guide: the room logic starts it the first time the
// user enters a dispatch room in a session as a boss (the room's host does
// not order there).
QtObject {
    id: guide

    property int _after: 800
    property bool _shown: false

    property Connections _entered: Connections {
        target: mainView
        function onRoomUpdate() {
            if (guide._shown || !HvlChatroomQmlModel.isDispatch || RoomToolBarQmlModel.patchVisible)
                return
            guide._shown = true
            hostAnswers.after(guide._after, function() {
                if (HvlChatroomQmlModel.isDispatch && mainView.chatRoomVisible)
                    CategoryPanelQmlModel.showNoobGuidance()
            })
        }
    }
}
