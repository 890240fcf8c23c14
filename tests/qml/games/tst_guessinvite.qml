import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Game/guess"

// The draw-and-guess invitation: the inviter's window, the member grid, the
// reward gifts, the invitee's and the joined-team windows, their heads and
// the tray.
TestCase {
    id: testCase

    name: "GuessInvite"
    when: windowShown
    // The views under test stand in the test's own window.
    visible: true
    width: 600
    height: 700

    Component { id: inviterComponent; GameInvitePre {} }
    Component { id: inviteeComponent; GamebeInvite {} }
    Component { id: joinedComponent; GameInvited {} }
    Component { id: addUserComponent; GameInvitedAddUser {} }
    Component { id: memberComponent; GameInviteMember { inviteUserModel: GuessPreModel.inviteUserList } }
    Component { id: giftComponent; GameInivteGiftList { inviteGiftModel: GuessPreModel.inviteGiftList } }
    Component { id: trayComponent; GuessTray {} }

    function init() {
        fakeCallLog.clear()
        GuessPreModel.resetSample()
        GuessModel.guessbubbleStatus = 1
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

    function calls(object, method) {
        return fakeCallLog.callsOf(object, method).map(function(c) { return c.args })
    }

    function open(component, properties) {
        var win = createTemporaryObject(component, testCase, properties || {})
        verify(win !== null)
        win.showAndActive()
        tryCompare(win, "visible", true)
        // As the input row does: the raise has the window recompute its size.
        win.height += 1
        if (win.fittedHeight)
            tryVerify(function() { return win.height === win.fittedHeight() })
        return win
    }

    function seatUser(uid) {
        return { seatStatus: true, avatar: "qrc:/host/sample/avatar.png", name: "u" + uid, uid: uid,
                 checkStatus: false, seatIcon: "", statusIcon: "" }
    }

    function listUsers(count) {
        var users = GuessPreModel.inviteUserList
        users.clear()
        for (var i = 0; i < count; ++i)
            users.append(seatUser(String(100 + i)))
    }

    // --- the inviter's window ---

    function test_selectAll_data() {
        return [
            { tag: "one user", users: 1, shown: false },
            { tag: "two users", users: 2, shown: true }
        ]
    }

    function test_selectAll(data) {
        listUsers(data.users)
        var win = open(inviterComponent)
        var selectAll = child(win.contentItem, "selectAll")
        compare(selectAll.visible, data.shown)
        if (!data.shown)
            return
        var box = child(selectAll, "selectAllBox")
        verify(String(box.source).indexOf("icon_unchoose.png") > 0)
        mouseClick(box)
        compare(calls("GuessPreModel", "allchoose").length, 1)
        compare(GuessPreModel.allCheck, true)
        verify(String(box.source).indexOf("icon_choose_user.png") > 0)
    }

    function test_inviteButton_data() {
        return [
            { tag: "nobody chosen", chosen: 0, reward: false, gifts: 0, enabled: false },
            { tag: "one chosen, no reward", chosen: 1, reward: false, gifts: 0, enabled: true },
            { tag: "reward without gifts", chosen: 1, reward: true, gifts: 0, enabled: false },
            { tag: "reward with a gift", chosen: 2, reward: true, gifts: 1, enabled: true },
            { tag: "gifts but nobody chosen", chosen: 0, reward: true, gifts: 2, enabled: false }
        ]
    }

    function test_inviteButton(data) {
        var win = open(inviterComponent)
        GuessPreModel.chooseUserCount = data.chosen
        GuessPreModel.giftSwitch = data.reward
        GuessPreModel.chooseGiftCount = data.gifts
        var button = child(win.contentItem, "inviteButton")
        compare(button.enabled, data.enabled)
        mouseClick(button)
        compare(calls("GuessPreModel", "startInvite").length, data.enabled ? 1 : 0)
    }

    function test_rewardSwitch() {
        var win = open(inviterComponent)
        var gifts = child(win.contentItem, "gifts")
        compare(gifts.parent.visible, false)
        var off = win.height
        compare(off, win.fittedHeight())
        mouseClick(child(win.contentItem, "rewardSwitch"))
        compare(calls("GuessPreModel", "giftSwitchChange").length, 1)
        compare(win.rewardCheck, true)
        compare(gifts.parent.visible, true)
        verify(child(win.contentItem, "rewardSum").visible)
        // The gap grows from 16 to 24 and the chooser joins.
        tryCompare(win, "height", off + 8 + 103)
        mouseClick(child(win.contentItem, "chargeLink"))
        compare(calls("GuessPreModel", "giftCharge").length, 1)
        mouseClick(child(win.contentItem, "rewardSwitch"))
        tryCompare(win, "height", off)
        verify(child(win.contentItem, "rewardHint").visible)
    }

    function test_nobodyListed() {
        GuessPreModel.inviteUserList.clear()
        var win = open(inviterComponent)
        compare(win.inviteCount, 0)
        compare(win.height, 433)
        verify(child(win.contentItem, "emptyState").visible)
        compare(child(win.contentItem, "members").parent.visible, false)
        compare(child(win.contentItem, "rewardRow").visible, false)
        compare(child(win.contentItem, "inviteButton").enabled, false)
        // Users taking seats bring the grid back and the height with it.
        listUsers(2)
        compare(child(win.contentItem, "emptyState").visible, false)
        tryVerify(function() { return win.height !== 433 && win.height === win.fittedHeight() })
    }

    function test_stepRow_data() {
        return [
            { tag: "step 0, nobody chosen", step: 0, chosen: 0, row: true, count: false },
            { tag: "step 0, two chosen", step: 0, chosen: 2, row: true, count: true },
            { tag: "step 1", step: 1, chosen: 2, row: false, count: false }
        ]
    }

    function test_stepRow(data) {
        var win = open(inviterComponent, { gameStep: data.step })
        GuessPreModel.chooseUserCount = data.chosen
        var row = child(win.contentItem, "stepRow")
        compare(row.visible, data.row)
        var count = child(row, "chooseCount")
        compare(count.visible, data.count)
        if (data.count)
            compare(count.text, "(2)")
        compare(win.height, win.fittedHeight())
    }

    // --- the member grid ---

    function test_memberCells_data() {
        return [
            { tag: "choosing", step: 0, height: 72, spacing: 16, box: true, status: false },
            { tag: "invited", step: 1, height: 78, spacing: 10, box: false, status: true }
        ]
    }

    function test_memberCells(data) {
        var grid = createTemporaryObject(memberComponent, testCase, { step: data.step })
        var cells = all(grid, "memberCell")
        compare(cells.length, 3)
        compare(child(grid, "memberGrid").rowSpacing, data.spacing)
        compare(grid.height, data.height)
        for (var i = 0; i < cells.length; ++i)
            compare(cells[i].height, data.height)
        compare(child(cells[0], "selectBox").visible, data.box)
        compare(child(cells[0], "statusIcon").visible, data.status)
        compare(child(cells[0], "memberName").text, "晚风")
        // The third is a free place.
        compare(child(cells[2], "userPlace").visible, false)
        compare(child(cells[2], "freePlace").visible, true)
    }

    function test_memberCheck() {
        var grid = createTemporaryObject(memberComponent, testCase, { step: 0 })
        var box = child(all(grid, "memberCell")[1], "selectBox")
        mousePress(box)
        mouseRelease(box)
        compare(calls("GuessPreModel", "setcheck"), [[1, "30002", false]])
        verify(String(box.source).indexOf("icon_choose_user.png") > 0)
        compare(GuessPreModel.chooseUserCount, 1)
    }

    function test_gridHeightRaisesWindow() {
        var win = open(inviterComponent)
        var before = win.height
        for (var i = 0; i < 4; ++i)
            GuessPreModel.inviteUserList.append(seatUser(String(200 + i)))
        // Seven cells take a second row.
        tryCompare(child(win.contentItem, "members"), "height", 72 * 2 + 16)
        tryCompare(win, "height", before + 72 + 16)
    }

    function test_addUsers() {
        var win = open(inviterComponent)
        var members = child(win.contentItem, "members")
        var addUsers = child(members, "addUsers")
        mouseClick(child(all(members, "memberCell")[2], "addButton"))
        compare(calls("GuessPreModel", "addInviteUser").length, 1)
        tryCompare(win, "visible", false)
        tryCompare(addUsers, "visible", true)
        mouseClick(child(addUsers.contentItem, "backButton"))
        tryCompare(addUsers, "visible", false)
        compare(calls("GuessPreModel", "backToInvitedPage").length, 1)
    }

    function test_addUserRows() {
        var win = open(addUserComponent)
        compare(win.maximumHeight, 610)
        var rows = []
        tryVerify(function() { rows = all(win.contentItem, "addRow"); return rows.length === 2 })
        var invite = child(rows[0], "inviteButton")
        compare(invite.enabled, true)
        compare(invite.textStr, "邀请")
        verify(String(child(rows[0], "genderIcon").source).indexOf("female_bk.png") > 0)
        verify(String(child(rows[1], "genderIcon").source).indexOf("male_bk.png") > 0)
        var invited = child(rows[1], "inviteButton")
        compare(invited.enabled, false)
        compare(invited.textStr, "已邀请")
        mouseClick(invite)
        compare(calls("GuessPreModel", "inviteAddUserItem"), [[0, "30003"]])
        compare(invite.textStr, "已邀请")
    }

    // --- the reward gifts ---

    function giftCard(list, index) {
        var cards = []
        tryVerify(function() { cards = all(list, "giftCard"); return cards.length === 3 })
        return cards[index]
    }

    function test_giftChoose() {
        var list = createTemporaryObject(giftComponent, testCase)
        var card = giftCard(list, 0)
        compare(child(card, "stepper").enabled, false)
        compare(child(card, "chosenMark").visible, false)
        mouseClick(card, 4, 4)
        compare(calls("GuessPreModel", "setGiftChoose"), [[0, "g1", false]])
        compare(child(card, "chosenMark").visible, true)
        compare(card.border.width, 1)
        compare(child(card, "stepper").enabled, true)
    }

    function test_countField_data() {
        return [
            { tag: "a number", keys: "12", text: "12" },
            { tag: "the top", keys: "10000", text: "10000" },
            { tag: "over the top", keys: "10001", text: "1000" },
            { tag: "above the top", keys: "20000", text: "2000" },
            { tag: "six characters", keys: "100000", text: "10000" },
            { tag: "no sign or point", keys: "-1.5", text: "15" },
            { tag: "letters", keys: "a7b", text: "7" }
        ]
    }

    function test_countField(data) {
        GuessPreModel.inviteGiftList.setRowValue(0, "giftChoose", true)
        var list = createTemporaryObject(giftComponent, testCase)
        var field = child(giftCard(list, 0), "countField")
        compare(field.maximumLength, 5)
        field.forceActiveFocus()
        field.selectAll()
        for (var i = 0; i < data.keys.length; ++i)
            keyClick(data.keys[i])
        compare(field.text, data.text)
        var edits = calls("GuessPreModel", "editGiftNum")
        verify(edits.length > 0)
        compare(edits[edits.length - 1], [0, data.text])
    }

    // Every change of the count is the model's to hear, its own too (a
    // step, a clamp); the count the card is made with is not a change.
    function test_countChangesAreReported() {
        GuessPreModel.inviteGiftList.setRowValue(0, "giftChoose", true)
        var list = createTemporaryObject(giftComponent, testCase)
        var field = child(giftCard(list, 0), "countField")
        compare(calls("GuessPreModel", "editGiftNum"), [])
        GuessPreModel.inviteGiftList.setRowValue(0, "giftCount", 7)
        compare(field.text, "7")
        compare(calls("GuessPreModel", "editGiftNum"), [[0, "7"]])
    }

    function test_stepperButtons_data() {
        return [
            { tag: "empty", text: "", decrease: false, increase: false },
            { tag: "zero", text: "0", decrease: false, increase: true },
            { tag: "one", text: "1", decrease: false, increase: true },
            { tag: "two", text: "2", decrease: true, increase: true }
        ]
    }

    function test_stepperButtons(data) {
        GuessPreModel.inviteGiftList.setRowValue(0, "giftChoose", true)
        var list = createTemporaryObject(giftComponent, testCase)
        var card = giftCard(list, 0)
        var field = child(card, "countField")
        field.text = data.text
        var decrease = child(card, "decreaseButton")
        var increase = child(card, "increaseButton")
        compare(decrease.enabled, data.decrease)
        compare(increase.enabled, data.increase)
        fakeCallLog.clear()
        mouseClick(decrease)
        mouseClick(increase)
        compare(calls("GuessPreModel", "giftDecerase"), data.decrease ? [[0, data.text]] : [])
        compare(calls("GuessPreModel", "giftAdd"), data.increase ? [[0, data.text]] : [])
    }

    // --- the invitee's window ---

    function test_inviteeHeight_data() {
        var rows = []
        var steps = [0, 1, 3]
        for (var i = 0; i < steps.length; ++i) {
            rows.push({ tag: "no reward, step " + steps[i], gifts: 0, step: steps[i], height: 306 })
            rows.push({ tag: "reward, step " + steps[i], gifts: 3, step: steps[i], height: 526 })
        }
        return rows
    }

    function test_inviteeHeight(data) {
        GuessPreModel.giftCount = data.gifts
        var win = open(inviteeComponent, { gameStep: data.step })
        compare(win.height, data.height)
        compare(child(win.contentItem, "rewardList").visible, data.gifts > 0)
    }

    function test_inviteeSteps_data() {
        return [
            { tag: "open: refuse", step: 0, shown: "openStep", button: "refuseButton", call: "refuseInvite", after: 0 },
            { tag: "open: accept", step: 0, shown: "openStep", button: "acceptButton", call: "accepetInvite", after: 1 },
            { tag: "accepted: leave", step: 1, shown: "acceptedStep", button: "exitButton", call: "exitPlayGame", after: 1 },
            { tag: "refused: accept again", step: 3, shown: "refusedStep", button: "reacceptButton", call: "reaccpetInvite", after: 3 },
            { tag: "no action", step: 2, shown: "", button: "", call: "", after: 2 }
        ]
    }

    function test_inviteeSteps(data) {
        var win = open(inviteeComponent, { gameStep: data.step })
        var parts = ["openStep", "acceptedStep", "refusedStep"]
        for (var i = 0; i < parts.length; ++i)
            compare(child(win.contentItem, parts[i]).visible, parts[i] === data.shown, parts[i])
        if (data.button === "")
            return
        mouseClick(child(win.contentItem, data.button))
        compare(calls("GuessPreModel", data.call).length, 1)
        compare(win.gameStep, data.after)
    }

    function test_inviteeCountDown_data() {
        return [
            { tag: "running", seconds: 12, shown: true },
            { tag: "at zero", seconds: 0, shown: true },
            { tag: "none", seconds: -1, shown: false }
        ]
    }

    function test_inviteeCountDown(data) {
        GuessPreModel.countDown = data.seconds
        var win = open(inviteeComponent)
        compare(child(win.contentItem, "countDown").visible, data.shown)
        if (data.shown)
            compare(child(win.contentItem, "countDownSeconds").text, data.seconds + "s")
        compare(child(win.contentItem, "invitorName").text, "晚风")
    }

    // --- the joined-team window ---

    function test_joinedButtons_data() {
        return [
            { tag: "inviter, users listed", invitor: true, users: 2, button: "startButton", enabled: true, call: "startPlayGame", bottom: 88 },
            { tag: "inviter, nobody listed", invitor: true, users: 0, button: "startButton", enabled: false, call: "startPlayGame", bottom: 88 },
            { tag: "member, users listed", invitor: false, users: 2, button: "exitButton", enabled: true, call: "exitPlayGame", bottom: 109 },
            { tag: "member, nobody listed", invitor: false, users: 0, button: "exitButton", enabled: true, call: "exitPlayGame", bottom: 109 }
        ]
    }

    function test_joinedButtons(data) {
        listUsers(data.users)
        var win = open(joinedComponent, { gameinvitor: data.invitor })
        var button = child(win.contentItem, data.button)
        verify(button.visible)
        compare(button.enabled, data.enabled)
        compare(child(win.contentItem, "waitingText").visible, !data.invitor)
        compare(child(win.contentItem, "members").visible, data.users > 0)
        compare(child(win.contentItem, "bottomArea").height, data.bottom)
        var title = child(win.contentItem, "guessTitle")
        var members = data.users > 0 ? child(win.contentItem, "members").height : 0
        tryCompare(win, "height", 45 + title.height + members + 28 + 180 + data.bottom)
        mouseClick(button)
        compare(calls("GuessPreModel", data.call).length, data.enabled ? 1 : 0)
    }

    // --- the heads ---

    function test_title_data() {
        return [
            { tag: "inviter, choosing", component: inviterComponent, props: { gameInvotor: true, gameStep: 0 }, state: "(组队邀请中…)", dismiss: false },
            { tag: "inviter, invited", component: inviterComponent, props: { gameInvotor: true, gameStep: 1 }, state: "(组队邀请中…)", dismiss: true },
            { tag: "team inviter", component: joinedComponent, props: { gameinvitor: true, gameStep: 1 }, state: "(组队邀请中…)", dismiss: true },
            { tag: "team member", component: joinedComponent, props: { gameinvitor: false, gameStep: 1 }, state: "(组队中…)", dismiss: false },
            { tag: "member at step 0", component: inviterComponent, props: { gameInvotor: false, gameStep: 0 }, state: "(组队中…)", dismiss: false }
        ]
    }

    function test_title(data) {
        var win = open(data.component, data.props)
        var title = child(win.contentItem, "guessTitle")
        compare(child(title, "windowTitle").text, "你画我猜")
        compare(child(title, "teamState").text, data.state)
        var dismiss = child(title, "dismissButton")
        compare(dismiss.visible, data.dismiss)
        if (!data.dismiss)
            return
        mouseClick(dismiss)
        compare(calls("GuessPreModel", "dismissGame").length, 1)
    }

    // --- the tray ---

    function test_tray_data() {
        return [
            { tag: "hidden", status: 0, shown: false },
            { tag: "forming", status: 1, shown: true, width: 137, forming: true },
            { tag: "playing", status: 2, shown: true, width: 96, forming: false },
            { tag: "other value", status: 3, shown: false }
        ]
    }

    function test_tray(data) {
        GuessModel.guessbubbleStatus = data.status
        var tray = createTemporaryObject(trayComponent, testCase)
        compare(tray.visible, data.shown)
        if (!data.shown)
            return
        compare(tray.width, data.width)
        compare(child(tray, "formingLead").visible, data.forming)
        compare(child(tray, "playingText").visible, !data.forming)
        if (data.forming) {
            compare(child(tray, "formingLead").text, "组队中\u2026(")
            compare(child(tray, "formingAccepted").text, "1")
            compare(child(tray, "formingTotal").text, "/2)")
        }
        mouseClick(child(tray, "trayMouse"))
        compare(calls("GuessModel", "openGuessBubble").length, 1)
    }
}
