import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Game"

// The room's generic game views: the entry pop-up, the game team window with
// its search bar, the invitation window and the tray.
TestCase {
    id: testCase

    name: "Games"
    when: windowShown
    width: 800
    height: 600

    Component {
        id: entryComponent

        Item {
            property alias entry: entry

            width: 400
            height: 300

            GameEntryView {
                id: entry
                y: 150
            }
        }
    }

    Component {
        id: teamComponent

        TeamInviteView {}
    }

    Component {
        id: otherWindow

        Window {
            width: 100
            height: 100
            visible: true
        }
    }

    Component {
        id: searchBarComponent

        GameSearchBar {}
    }

    // Stands for the room page the invitation window opens in.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias invite: invite

            width: 1280
            height: 708

            GameInviteView {
                id: invite
            }
        }
    }

    Component {
        id: trayComponent

        GameTray {}
    }

    function init() {
        fakeCallLog.clear()
        GameListModel.gameList.clear()
        RoomInputAreaQmlModel.showGameBox = true
        TeamInviteModel.invitor = true
        TeamInviteModel.offline = false
        TeamInviteModel.grouping = false
        TeamInviteModel.playing = false
        TeamInviteModel.robot = true
        TeamInviteModel.front = false
        TeamInviteModel.gameId = "1002"
        TeamInviteModel.gameName = "峡谷五排"
        TeamInviteModel.current = 2
        TeamInviteModel.total = 5
        MemberListModel.audience = false
        SearchOnlineListMode.getOnlineUsers("0")
        fakeCallLog.clear()
    }

    function cleanup() {
        RoomInputAreaQmlModel.showGameBox = false
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    // Every item under `item` with the object name `part`, in order.
    function parts(item, part) {
        var found = []
        var stack = [item]
        while (stack.length > 0) {
            var current = stack.pop()
            if (current.objectName === part)
                found.push(current)
            var kids = current.children
            for (var i = kids.length - 1; i >= 0; --i)
                stack.push(kids[i])
        }
        return found
    }

    function calls(object, method) {
        return fakeCallLog.callsOf(object, method).map(function(c) { return c.args })
    }

    function addGame(code, id, name, status) {
        GameListModel.gameList.append({ icon: "qrc:/host/sample/room_game.png", code: code, id: id, name: name, status: status })
    }

    function openEntry() {
        var host = createTemporaryObject(entryComponent, testCase.parent)
        verify(host !== null)
        host.entry.open()
        tryCompare(host.entry, "opened", true)
        return host.entry
    }

    function openTeam() {
        var team = createTemporaryObject(teamComponent, testCase)
        verify(team !== null)
        team.showAndActive()
        verify(waitForRendering(team.contentItem))
        return team
    }

    // --- entry pop-up ---

    function test_entryWidth_data() {
        return [
            { tag: "no games", games: 0, width: 16 },
            { tag: "one game", games: 1, width: 96 },
            { tag: "three games", games: 3, width: 256 }
        ]
    }

    function test_entryWidth(data) {
        for (var i = 0; i < data.games; ++i)
            addGame("G" + i, String(i), "游戏" + i, 0)
        var entry = openEntry()
        compare(entry.width, data.width)
        compare(entry.height, 131)
        compare(parts(entry.contentItem, "gameIcon").length, data.games)
    }

    function test_entryPick_data() {
        return [
            { tag: "draw and guess", code: "DRAW_SOMETHING", method: "openGuessEntry", other: "playGame" },
            { tag: "another game", code: "TEAM_MOBA", method: "playGame", other: "openGuessEntry" }
        ]
    }

    // Only the draw-and-guess game goes its own way; the pop-up closes after either.
    function test_entryPick(data) {
        addGame("X", "1000", "别的", 0)
        addGame(data.code, "1001", "选中", 0)
        var entry = openEntry()
        mouseClick(parts(entry.contentItem, "gameIcon")[1])
        compare(calls("GameListModel", data.method), [["1001", "选中"]])
        compare(calls("GameListModel", data.other), [])
        tryCompare(entry, "visible", false)
    }

    function test_entryTag_data() {
        return [
            { tag: "idle", name: "你画我猜", status: 0, shown: false, text: "" },
            { tag: "forming", name: "你画我猜", status: 1, shown: true, text: "组队中" },
            { tag: "playing", name: "你画我猜", status: 2, shown: true, text: "进行中" },
            { tag: "another status", name: "你画我猜", status: 5, shown: true, text: "" },
            { tag: "another game forming", name: "峡谷五排", status: 1, shown: false, text: "组队中" }
        ]
    }

    function test_entryTag(data) {
        addGame("DRAW_SOMETHING", "1001", data.name, data.status)
        var entry = openEntry()
        compare(child(entry.contentItem, "guessTag").visible, data.shown)
        if (data.shown)
            compare(child(entry.contentItem, "guessTagText").text, data.text)
    }

    // --- game team window ---

    function test_teamWidth_data() {
        return [
            { tag: "initiator, team", invitor: true, offline: false, width: 708, right: true },
            { tag: "initiator, single player", invitor: true, offline: true, width: 400, right: false },
            { tag: "member, team", invitor: false, offline: false, width: 400, right: false },
            { tag: "member, single player", invitor: false, offline: true, width: 400, right: false }
        ]
    }

    function test_teamWidth(data) {
        TeamInviteModel.invitor = data.invitor
        TeamInviteModel.offline = data.offline
        var team = openTeam()
        compare(team.width, data.width)
        compare(team.minimumWidth, data.width)
        compare(team.maximumWidth, data.width)
        compare(team.height, 475)
        compare(child(team.contentItem, "rightSide").visible, data.right)
        compare(child(team.contentItem, "singlePanel").visible, data.offline)
        compare(child(team.contentItem, "teamPanel").visible, !data.offline)
    }

    // The mode buttons flip the layout while the window is open.
    function test_teamSwitchMode() {
        var team = openTeam()
        compare(team.width, 708)
        mouseClick(child(team.contentItem, "singleModeButton"))
        compare(calls("TeamInviteModel", "switchMode").length, 1)
        // The model's answer: single-player mode.
        TeamInviteModel.offline = true
        compare(team.width, 400)
        tryCompare(child(team.contentItem, "teamModeButton"), "visible", true)
        mouseClick(child(team.contentItem, "teamModeButton"))
        compare(calls("TeamInviteModel", "switchMode").length, 2)
        TeamInviteModel.offline = false
        compare(team.width, 708)
    }

    function test_teamRobotButtons() {
        TeamInviteModel.offline = true
        var team = openTeam()
        mouseClick(child(team.contentItem, "robotButton"))
        compare(calls("TeamInviteModel", "playWithRobot").length, 1)
        TeamInviteModel.offline = false
        TeamInviteModel.robot = false
        compare(child(team.contentItem, "singleModeButton").visible, false)
    }

    function test_teamClose_data() {
        return [
            { tag: "initiator", invitor: true, audience: false, stop: 1, quit: 0 },
            { tag: "member", invitor: false, audience: false, stop: 0, quit: 1 },
            { tag: "watcher", invitor: false, audience: true, stop: 0, quit: 0 }
        ]
    }

    function test_teamClose(data) {
        TeamInviteModel.invitor = data.invitor
        MemberListModel.audience = data.audience
        var team = openTeam()
        mouseClick(child(team.contentItem, "closeButton"))
        compare(calls("TeamInviteModel", "stopGame").length, data.stop)
        compare(calls("TeamInviteModel", "quitTeam").length, data.quit)
        tryCompare(team, "visible", false)
    }

    function test_teamPopupInvite() {
        var team = createTemporaryObject(teamComponent, testCase)
        verify(!team.visible)
        TeamInviteModel.popupInvite(120, 90)
        compare(team.visible, true)
        compare(team.x, 120)
        compare(team.y, 90)
    }

    // The model learns whether the window is the active one.
    function test_teamFront() {
        // Both windows on their own: a transient child counts as active with its parent.
        var team = createTemporaryObject(teamComponent, null)
        team.showAndActive()
        tryCompare(TeamInviteModel, "front", true)
        var other = createTemporaryObject(otherWindow, null)
        other.requestActivate()
        tryCompare(TeamInviteModel, "front", false)
        team.requestActivate()
        tryCompare(TeamInviteModel, "front", true)
    }

    function test_teamCloseView_data() {
        return [
            { tag: "forming a team", grouping: true, offline: false, reloads: 1 },
            { tag: "not forming", grouping: false, offline: false, reloads: 0 },
            { tag: "single player", grouping: true, offline: true, reloads: 0 }
        ]
    }

    // closeView closes and empties the search; the list reloads only while a team forms.
    function test_teamCloseView(data) {
        TeamInviteModel.grouping = data.grouping
        var team = openTeam()
        var input = child(team.contentItem, "input")
        input.text = "月亮"
        TeamInviteModel.offline = data.offline
        TeamInviteModel.closeView()
        compare(team.visible, false)
        compare(input.text, "")
        compare(calls("SearchOnlineListMode", "getOnlineUsers"), data.reloads ? [["0"]] : [])
    }

    function test_teamSearch() {
        var team = openTeam()
        var bar = child(team.contentItem, "searchBar")
        bar.search("月亮")
        compare(calls("TeamInviteModel", "searchUsers"), [["月亮"]])
    }

    // --- online users ---

    function test_onlineRows_data() {
        return [
            { tag: "not invited", row: 1, invites: [["20003"]], text: "邀请" },
            { tag: "invited", row: 0, invites: [], text: "已邀请" }
        ]
    }

    function test_onlineRows(data) {
        var team = openTeam()
        var list = child(team.contentItem, "onlineRows")
        tryCompare(list, "count", 4)
        var button = child(list.itemAtIndex(data.row), "inviteButton")
        compare(button.textStr, data.text)
        mouseClick(button)
        compare(calls("TeamInviteModel", "inviteUser"), data.invites)
    }

    function test_onlineRowLabels() {
        var team = openTeam()
        var list = child(team.contentItem, "onlineRows")
        tryCompare(list, "count", 4)
        // The first sample user is on a seat and joined, the third neither.
        var first = list.itemAtIndex(0)
        var third = list.itemAtIndex(2)
        compare(child(first, "onMikeBadge").visible, true)
        compare(child(first, "joinState").text, "已加入")
        compare(child(third, "onMikeBadge").visible, false)
        compare(child(third, "joinState").text, "未加入")
    }

    // --- search bar ---

    function test_searchCut_data() {
        var l = "abcdefghijklmnopqrstuvwxyz0123456789"
        return [
            { tag: "typing the 30th character", start: l.substring(0, 29), cursor: 29, type: "x",
              text: l.substring(0, 29), at: 29 },
            { tag: "typing into the middle", start: l.substring(0, 29), cursor: 5, type: "x",
              text: l.substring(0, 5) + "x" + l.substring(5, 28), at: 5 },
            { tag: "typing into a short text", start: "abc", cursor: 3, type: "x",
              text: "abcx", at: 4 }
        ]
    }

    function test_searchCut(data) {
        var bar = createTemporaryObject(searchBarComponent, testCase.parent)
        var input = child(bar, "input")
        input.text = data.start
        input.forceActiveFocus()
        input.cursorPosition = data.cursor
        keyClick(data.type)
        compare(input.text, data.text)
        compare(input.cursorPosition, data.at)
    }

    function test_searchKeys_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier, searches: 1 },
            { tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, searches: 1 },
            { tag: "Ctrl+Return", key: Qt.Key_Return, modifiers: Qt.ControlModifier, searches: 0 },
            { tag: "Ctrl+Enter", key: Qt.Key_Enter, modifiers: Qt.ControlModifier, searches: 0 }
        ]
    }

    function test_searchKeys(data) {
        var bar = createTemporaryObject(searchBarComponent, testCase.parent)
        var input = child(bar, "input")
        verify(!input.activeFocus)
        input.text = "月亮 不睡"
        input.forceActiveFocus()
        var searched = signalSpy.createObject(bar, { target: bar, signalName: "search" })
        keyClick(data.key, data.modifiers)
        compare(searched.count, data.searches)
        if (data.searches)
            compare(searched.signalArguments[0][0], "月亮 不睡")
        // The key never breaks the line.
        compare(input.text, "月亮 不睡")
    }

    function test_searchClear() {
        var bar = createTemporaryObject(searchBarComponent, testCase.parent)
        var input = child(bar, "input")
        var placeholder = child(bar, "placeholder")
        var clearButton = child(bar, "clearButton")
        verify(placeholder.visible)
        verify(!clearButton.visible)
        input.forceActiveFocus()
        keyClick("a")
        verify(clearButton.visible)
        var cleared = signalSpy.createObject(bar, { target: bar, signalName: "clearSearch" })
        mouseClick(clearButton)
        compare(cleared.count, 1)
        compare(input.text, "")
        verify(!input.activeFocus)
        verify(placeholder.visible)
    }

    function test_searchClearReload_data() {
        return [
            { tag: "forming a team", grouping: true, offline: false, reloads: 1 },
            { tag: "not forming", grouping: false, offline: false, reloads: 0 },
            { tag: "single player", grouping: true, offline: true, reloads: 0 }
        ]
    }

    function test_searchClearReload(data) {
        TeamInviteModel.grouping = data.grouping
        var team = openTeam()
        TeamInviteModel.offline = data.offline
        child(team.contentItem, "searchBar").reset()
        compare(calls("SearchOnlineListMode", "getOnlineUsers").length, data.reloads)
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    // --- invitation window ---

    function test_inviteAnswer_data() {
        return [
            { tag: "accept", button: "acceptButton", accept: true },
            { tag: "refuse", button: "refuseButton", accept: false }
        ]
    }

    // The answer names the game team's game, not the invitation's.
    function test_inviteAnswer(data) {
        var page = createTemporaryObject(roomPage, testCase.parent)
        TeamInviteModel.gameId = "7007"
        GameInviteModel.popupInvite()
        var invite = page.invite
        compare(invite.visible, true)
        compare(invite.width, 400)
        compare(invite.height, 380)
        mouseClick(child(invite, data.button))
        compare(calls("GameInviteModel", "acceptInvite"), [["7007", data.accept]])
        compare(invite.visible, false)
        compare(calls("GameInviteModel", "disappear").length, 1)
    }

    function test_inviteClose_data() {
        return [
            { tag: "title bar", close: function(invite) { mouseClick(findChild(invite, "closeButton")) } },
            { tag: "room destroyed", close: function(invite) { mainView.chatRoomDestoryed() } }
        ]
    }

    function test_inviteClose(data) {
        var page = createTemporaryObject(roomPage, testCase.parent)
        GameInviteModel.popupInvite()
        data.close(page.invite)
        compare(page.invite.visible, false)
        compare(calls("GameInviteModel", "disappear").length, 1)
        compare(calls("GameInviteModel", "acceptInvite"), [])
    }

    // --- tray ---

    function test_trayShown_data() {
        return [
            { tag: "forming", box: true, offline: false, grouping: true, playing: false, shown: true, width: 137, text: "组队中...(2/5)" },
            { tag: "playing", box: true, offline: false, grouping: false, playing: true, shown: true, width: 96, text: "游戏中" },
            { tag: "forming while playing", box: true, offline: false, grouping: true, playing: true, shown: true, width: 137, text: "组队中...(2/5)" },
            { tag: "idle", box: true, offline: false, grouping: false, playing: false, shown: false },
            { tag: "single player", box: true, offline: true, grouping: true, playing: true, shown: false },
            { tag: "room without games", box: false, offline: false, grouping: true, playing: false, shown: false }
        ]
    }

    function test_trayShown(data) {
        RoomInputAreaQmlModel.showGameBox = data.box
        TeamInviteModel.offline = data.offline
        TeamInviteModel.grouping = data.grouping
        TeamInviteModel.playing = data.playing
        var tray = createTemporaryObject(trayComponent, testCase.parent)
        compare(tray.visible, data.shown)
        if (!data.shown)
            return
        compare(tray.width, data.width)
        var row = child(tray, "trayText")
        var text = ""
        for (var i = 0; i < row.children.length; ++i) {
            if (row.children[i].visible)
                text += row.children[i].text
        }
        compare(text, data.text)
        if (data.grouping)
            verify(Qt.colorEqual(child(tray, "formingCurrent").color, "#3EC4FF"))
    }

    function test_trayArrowAndGlow_data() {
        return [
            { tag: "member forming, window behind", grouping: true, playing: false, audience: false, front: false, arrow: true, glow: true },
            { tag: "member forming, window in front", grouping: true, playing: false, audience: false, front: true, arrow: true, glow: false },
            { tag: "watcher forming", grouping: true, playing: false, audience: true, front: true, arrow: false, glow: false },
            { tag: "watcher playing", grouping: false, playing: true, audience: true, front: true, arrow: true, glow: true }
        ]
    }

    function test_trayArrowAndGlow(data) {
        TeamInviteModel.grouping = data.grouping
        TeamInviteModel.playing = data.playing
        TeamInviteModel.front = data.front
        MemberListModel.audience = data.audience
        var tray = createTemporaryObject(trayComponent, testCase.parent)
        compare(child(tray, "trayArrow").visible, data.arrow)
        compare(child(tray, "trayGlow").visible, data.glow)
    }

    function test_trayClick_data() {
        return [
            { tag: "member forming", grouping: true, playing: false, audience: false, invitor: false, opens: true },
            { tag: "initiator forming", grouping: true, playing: false, audience: false, invitor: true, opens: true },
            { tag: "watcher forming", grouping: true, playing: false, audience: true, invitor: false, opens: false },
            { tag: "watcher playing", grouping: false, playing: true, audience: true, invitor: false, opens: true }
        ]
    }

    function test_trayClick(data) {
        TeamInviteModel.grouping = data.grouping
        TeamInviteModel.playing = data.playing
        TeamInviteModel.invitor = data.invitor
        MemberListModel.audience = data.audience
        var tray = createTemporaryObject(trayComponent, testCase.parent)
        mouseClick(tray)
        compare(calls("GameListModel", "playGame"),
                data.opens ? [["1002", "峡谷五排", data.invitor]] : [])
    }
}
