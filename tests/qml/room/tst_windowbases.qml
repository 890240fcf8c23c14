import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"

// The bases of room dialogs: the top-level one hides and the in-page one
// closes when the room page is destroyed; the in-page one lives in the page.
TestCase {
    id: testCase

    name: "WindowBases"
    when: windowShown

    Component {
        id: topLevelDialog

        AutoCloseAWindow {
            width: 300
            height: 200
        }
    }

    // Stands for the room page, which in-page dialogs reach by name.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias dialog: dialog

            width: 800
            height: 600

            AutoCloseBWindow {
                id: dialog

                width: 300
                height: 200
            }
        }
    }

    SignalSpy {
        id: closedSpy

        signalName: "closed"
    }

    function init() {
        closedSpy.clear()
    }

    function test_closeWhenRoomDestroyed_data() {
        return [
            { tag: "top-level dialog hides", inPage: false, closedSignals: 0 },
            { tag: "in-page dialog closes", inPage: true, closedSignals: 1 }
        ]
    }

    function test_closeWhenRoomDestroyed(data) {
        var dialog = data.inPage ? createTemporaryObject(roomPage, testCase.parent).dialog
                                 : createTemporaryObject(topLevelDialog, testCase)
        closedSpy.target = dialog
        dialog.show()
        verify(dialog.visible)

        mainView.chatRoomDestoryed()
        compare(dialog.visible, false)
        compare(closedSpy.count, data.closedSignals)
    }

    function test_inPageDialogStaysInsideThePage_data() {
        return [
            { tag: "past the left and top", x: -50, y: -40, expectedX: 0, expectedY: 0 },
            { tag: "past the right and bottom", x: 700, y: 550, expectedX: 500, expectedY: 400 },
            { tag: "inside", x: 120, y: 80, expectedX: 120, expectedY: 80 }
        ]
    }

    function test_inPageDialogStaysInsideThePage(data) {
        var page = createTemporaryObject(roomPage, testCase.parent)
        var dialog = page.dialog
        compare(dialog.parentComponet, page)
        dialog.show()
        compare(dialog.parent, page)
        // Centred in the page on show.
        compare(dialog.x, 250)
        compare(dialog.y, 200)

        dialog.x = data.x
        dialog.y = data.y
        compare(dialog.x, data.expectedX)
        compare(dialog.y, data.expectedY)
    }
}
