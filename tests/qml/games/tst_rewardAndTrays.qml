import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Game"
import "qrc:/qml/ChatRoom/Game/guess"

// The reward gift chooser's two columns, the reward switch beside its label,
// and the shine that runs over the whole of both game trays.
TestCase {
    id: testCase

    name: "RewardAndTrays"
    when: windowShown
    visible: true
    width: 600
    height: 700

    Component { id: inviter; GameInvitePre {} }
    Component { id: gifts; GameInivteGiftList { inviteGiftModel: GuessPreModel.inviteGiftList } }
    Component { id: gameTray; GameTray {} }
    Component { id: guessTray; GuessTray {} }

    function init() {
        fakeCallLog.clear()
        GuessPreModel.resetSample()
        GuessModel.guessbubbleStatus = 1
        RoomInputAreaQmlModel.showGameBox = true
        TeamInviteModel.offline = false
        TeamInviteModel.grouping = true
        TeamInviteModel.playing = false
        TeamInviteModel.front = false
    }

    function cleanup() {
        RoomInputAreaQmlModel.showGameBox = false
        TeamInviteModel.grouping = false
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function all(item, name) {
        var found = []
        var stack = [item]
        while (stack.length > 0) {
            var current = stack.pop()
            if (current.objectName === name)
                found.push(current)
            for (var i = current.children.length - 1; i >= 0; --i)
                stack.push(current.children[i])
        }
        return found
    }

    // Two columns of 222 x 76 cards, 12 apart both ways, in the 456 px chooser.
    function test_giftGrid() {
        var list = createTemporaryObject(gifts, testCase)
        compare(list.width, 456)
        var cards
        tryVerify(function () { cards = all(list, "giftCard"); return cards.length === 3 })
        var places = cards.map(function (card) {
            var at = card.mapToItem(list, 0, 0)
            return [at.x, at.y, card.width, card.height]
        }).sort(function (a, b) { return a[1] - b[1] || a[0] - b[0] })
        compare(places, [[0, 0, 222, 76], [234, 0, 222, 76], [0, 88, 222, 76]])
    }

    // The switch stays 145 px right of the label, with the reward off or on.
    function test_rewardSwitchBesideLabel() {
        var win = createTemporaryObject(inviter, testCase)
        win.showAndActive()
        tryCompare(win, "visible", true)
        var label = child(win.contentItem, "rewardLabel")
        var toggle = child(win.contentItem, "rewardSwitch")
        for (var pass = 0; pass < 2; ++pass) {
            var labelAt = label.mapToItem(win.contentItem, 0, 0)
            compare(labelAt.x, 16)
            compare(toggle.mapToItem(win.contentItem, 0, 0).x, labelAt.x + label.width + 145, "pass " + pass)
            mouseClick(toggle)
            compare(win.rewardCheck, pass === 0)
        }
        win.hide()
    }

    // The shine is drawn over everything else the tray shows.
    function test_shineOnTop_data() {
        return [ { tag: "game tray", tray: gameTray }, { tag: "guess tray", tray: guessTray } ]
    }

    function test_shineOnTop(data) {
        var tray = createTemporaryObject(data.tray, testCase)
        verify(tray.visible)
        var shine = child(tray, "trayGlow")
        compare(shine.parent, tray)
        compare([shine.width, shine.height], [tray.width, tray.height])
        var kids = tray.children
        var shineAt = -1
        for (var i = 0; i < kids.length; ++i)
            if (kids[i] === shine)
                shineAt = i
        for (var k = 0; k < kids.length; ++k) {
            if (kids[k] === shine || kids[k].objectName === "trayMouse")
                continue
            verify(kids[k].z < shine.z || (kids[k].z === shine.z && k < shineAt),
                   "shine over child " + k + " " + kids[k])
        }
    }
}
