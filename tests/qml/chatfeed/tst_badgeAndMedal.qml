import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"
import "qrc:/qml/ChatRoom/Guard"

// The barrage count beside the noble mode button, and the guard medal's
// background picture, which is not kept in the image cache.
TestCase {
    id: testCase

    name: "BadgeAndMedal"
    when: windowShown

    Component {
        id: bandHost

        // Stands for the room page, where the row's dialogs open.
        Item {
            id: hvlChatroom

            property alias band: band

            width: 855
            height: 560

            RoomInputArea {
                id: band
                y: 400
                width: 855
                height: 160
            }
        }
    }

    Component {
        id: medal

        GuardTag {
            height: 42
            url: "qrc:/host/sample/guard_tag.png"
            fmName: "深夜"
            guardName: "鹿鸣"
            level: 5
        }
    }

    property string savedAmount

    function initTestCase() {
        savedAmount = nobleLogicHandler.barrageAmount
    }

    function cleanup() {
        nobleLogicHandler.mode = 0
        nobleLogicHandler.barrageAmount = savedAmount
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function test_barrageBadge_data() {
        return [
            { tag: "barrage with a count", mode: 1, amount: "剩余3条", shown: true },
            { tag: "barrage without a count", mode: 1, amount: "", shown: false },
            { tag: "normal speech", mode: 0, amount: "剩余3条", shown: false }
        ]
    }

    function test_barrageBadge(data) {
        nobleLogicHandler.mode = data.mode
        nobleLogicHandler.barrageAmount = data.amount
        var host = createTemporaryObject(bandHost, testCase.parent)
        compare(child(host.band, "barrageBadge").visible, data.shown)
        // The count may come or go while the row shows.
        nobleLogicHandler.barrageAmount = data.amount === "" ? "剩余1条" : ""
        compare(child(host.band, "barrageBadge").visible, data.mode === 1 && data.amount === "")
    }

    function test_medalBackgroundNotCached() {
        var tag = createTemporaryObject(medal, testCase.parent)
        compare(child(tag, "background").cache, false)
    }
}
