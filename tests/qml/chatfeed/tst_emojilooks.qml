import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Emoji"

// An emoji cell's lock picture, locked or not, resting or hovered.
TestCase {
    id: testCase

    name: "EmojiLooks"
    when: windowShown

    Component {
        id: cellHost

        // Stands for the emoji bar, whose root the cell closes after sending.
        Item {
            id: main

            property alias cell: cell

            function close() {
            }

            width: 200
            height: 200

            Emoji {
                id: cell
                x: 20
                y: 20
            }
        }
    }

    function init() {
        fakeCallLog.clear()
    }

    function test_lockLook_data() {
        var base = "qrc:/resource/chatroom/emoji/"
        return [
            { tag: "locked, resting", active: false, hovered: false, lock: true,
              source: base + "icon_lockstitch_nor.png" },
            { tag: "locked, hovered", active: false, hovered: true, lock: true,
              source: base + "icon_lockstitch_hover.png" },
            { tag: "unlocked, resting", active: true, hovered: false, lock: false },
            { tag: "unlocked, hovered", active: true, hovered: true, lock: false }
        ]
    }

    function test_lockLook(data) {
        var host = createTemporaryObject(cellHost, testCase.parent)
        verify(host !== null)
        var cell = host.cell
        cell.proId = 6
        cell.proName = "表情6"
        cell.proImgUrl = "qrc:/resource/chatroom/emoji/1.png"
        cell.proIsActive = data.active
        cell.proUnlockType = 1
        if (data.hovered)
            mouseMove(cell, cell.width / 2, cell.height / 2)
        else
            mouseMove(host, host.width - 1, host.height - 1)
        tryCompare(cell, "hovered", data.hovered)
        var lock = findChild(cell, "lockMark")
        verify(lock !== null)
        compare(lock.visible, data.lock)
        if (data.lock)
            compare(String(lock.source), data.source)
    }
}
