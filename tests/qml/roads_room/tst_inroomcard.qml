import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"

// The main view's in-room card brings the sample room's page back, grown to
// full size, through the main view's answer.
TestCase {
    id: testCase

    name: "InRoomCardRoads"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: pageComponent

        HvlChatRoom {
        }
    }

    function init() {
        fakeCallLog.clear()
        mainView.chatRoomVisible = true
    }

    function test_inRoomCardReopensTheRoom() {
        var page = createTemporaryObject(pageComponent, testCase.parent)
        verify(page !== null)
        var room = findChild(page, "innerChatroom")
        verify(room !== null)
        mainView.showMiniSize()
        tryCompare(mainView, "chatRoomVisible", false)
        compare(room.scale, 0)
        mainView.roomInClicked()
        tryCompare(mainView, "chatRoomVisible", true)
        tryCompare(room, "scale", 1)
        compare(room.opacity, 1)
    }
}
