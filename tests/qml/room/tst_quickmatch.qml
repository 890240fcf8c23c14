import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/VurAdir"

// The quick-match dialogs: inviting a talent, blocking a buyer for a reason
// and the host-lost choice all act on ffplayModel.
TestCase {
    id: testCase

    name: "QuickMatch"
    when: windowShown

    Component {
        id: inviteComponent

        VurAdirInviteGodList {}
    }

    Component {
        id: blackComponent

        VurAdirBossBlackFrom {}
    }

    Component {
        id: hostLeaveComponent

        HostLeaveView {}
    }

    // The quick-match logic's answers: the friends, a search, the reasons.
    Connections {
        target: fakeCallLog
        function onCalled(object, method, args) {
            if (object !== "ffplayModel")
                return
            if (method === "onRequestFollows" || method === "onRequestGod") {
                var text = method === "onRequestGod" ? args[0] : ""
                InviteModel.clear()
                ffplayModel.friends.forEach(function(friend) {
                    if (text === "" || friend.nickName.indexOf(text) !== -1 || friend.hvlNo.indexOf(text) !== -1)
                        InviteModel.append(friend)
                })
            } else if (method === "onRequestBlackComplaint") {
                bossBlackModel.clear()
                ffplayModel.blackReasons.forEach(function(reason) { bossBlackModel.append(reason) })
            }
        }
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function open(component) {
        var window = createTemporaryObject(component, testCase)
        verify(window !== null)
        window.showAndActive()
        tryCompare(window, "visible", true)
        return window
    }

    function init() {
        InviteModel.clear()
        bossBlackModel.clear()
        fakeCallLog.clear()
    }

    // --- invite ---

    function test_inviteAsksForFriends() {
        var window = open(inviteComponent)
        compare(fakeCallLog.countOf("ffplayModel", "onRequestFollows"), 1)
        var list = child(window.contentItem, "inviteList")
        compare(list.count, 3)
        compare(child(window.contentItem, "empty").visible, false)
        window.close()
    }

    function test_inviteSearch() {
        var window = open(inviteComponent)
        var bar = child(window.contentItem, "searchBar")
        var input = child(bar, "input")
        input.text = "晚风"
        bar.search("晚风")
        compare(fakeCallLog.lastArgs("ffplayModel", "onRequestGod"), ["晚风"])
        compare(InviteModel.count, 1)
        bar.search("没有这个人")
        compare(InviteModel.count, 0)
        compare(child(window.contentItem, "empty").visible, true)
        // Clearing asks for the friends anew.
        input.text = ""
        compare(fakeCallLog.countOf("ffplayModel", "onRequestFollows"), 2)
        compare(InviteModel.count, 3)
        compare(child(window.contentItem, "empty").visible, false)
        window.close()
    }

    function test_inviteATalent() {
        var window = open(inviteComponent)
        var list = child(window.contentItem, "inviteList")
        tryVerify(function() { return list.itemAtIndex(1) !== null })
        var row = list.itemAtIndex(1)
        compare(row.height, 58)
        compare(child(row, "hvlNo").text, "ID:8820003")
        mouseClick(child(row, "inviteButton"))
        compare(fakeCallLog.lastArgs("ffplayModel", "onInviteGod"), ["20003", "月亮不睡我不睡"])
        compare(window.visible, false)
    }

    function test_inviteEmptyList() {
        var window = createTemporaryObject(inviteComponent, testCase)
        compare(child(window.contentItem, "empty").visible, true)
    }

    // --- block ---

    function test_blockReason_data() {
        return [
            { tag: "untouched", click: -1, type: 1 },
            { tag: "second reason", click: 1, type: 2 },
            { tag: "third reason", click: 2, type: 3 },
            { tag: "third, then first", click: 2, then: 0, type: 1 }
        ]
    }

    function test_blockReason(data) {
        var window = open(blackComponent)
        compare(fakeCallLog.countOf("ffplayModel", "onRequestBlackComplaint"), 1)
        // The reasons arrived just now: let the column lay them out.
        var last = child(window.contentItem, "reason2")
        tryVerify(function() { return last.parent.y > 0 })
        if (data.click >= 0)
            mouseClick(child(window.contentItem, "reason" + data.click))
        if (data.then !== undefined)
            mouseClick(child(window.contentItem, "reason" + data.then))
        compare(window.proCheckType, data.type)
        for (var i = 0; i < 3; ++i) {
            var expected = data.then !== undefined ? data.then : Math.max(0, data.click)
            compare(child(window.contentItem, "reason" + i).checked, i === expected, "reason " + i)
        }
        mouseClick(child(window.contentItem, "confirmButton"))
        compare(fakeCallLog.lastArgs("ffplayModel", "onUpLoadBlackReason"), [data.type])
        compare(window.visible, false)
    }

    function test_blockWithoutReasons() {
        var window = createTemporaryObject(blackComponent, testCase)
        window.show()
        compare(window.proCheckType, undefined)
        window.close()
    }

    // --- host left ---

    function test_hostLeft_data() {
        return [
            { tag: "leave", button: "leaveButton", calls: ["onUserLeaveRoom", "onDolv1"] },
            { tag: "rematch", button: "rematchButton", calls: ["onTryMatchExpeditedByQmldialog"] }
        ]
    }

    function test_hostLeft(data) {
        var window = open(hostLeaveComponent)
        var button = child(window.contentItem, data.button)
        compare(button.width, 104)
        mousePress(button)
        var log = fakeCallLog.callsOf("ffplayModel")
        compare(log.length, data.calls.length)
        for (var i = 0; i < data.calls.length; ++i)
            compare(log[i].method, data.calls[i])
        compare(window.visible, false)
        mouseRelease(button)
    }
}
