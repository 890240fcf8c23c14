import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/LeftArea"

// The left column and its title bar: the bar's variants and heights, the
// summon button and its dots, the snap room's re-matching count and its
// dialogs, the top three contributors, and the overlays the column shows on
// its models' flags.
TestCase {
    id: testCase

    name: "LeftArea"
    when: windowShown
    width: 1280
    height: 708

    // Stands for the room page: the column's buttons reach its category panel.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias area: area

            width: 1280
            height: 708

            RoomLeftArea {
                id: area

                width: 425
                height: parent.height
            }

            Loader {
                id: categoryPanel
            }
        }
    }

    Component {
        id: titleBarComponent

        RoomTitleBar {
        }
    }

    Component {
        id: matchEntryComponent

        MatchEntry {
        }
    }

    Component {
        id: progressComponent

        MatchProgressBar {
            width: 425
        }
    }

    Component {
        id: topThreeComponent

        RankTopThree {
        }
    }

    function init() {
        fakeCallLog.clear()
        RoomTitileBarQmlModel.isPremadeMode = false
        RoomTitileBarQmlModel.matchStatus = 0
        RoomTitileBarQmlModel.gameName = "王者荣耀"
        RoomTitileBarQmlModel.gameIntro = "钻石段位 · 三排上分"
        RoomToolBarQmlModel.isRoomMaster = false
        HvlChatroomQmlModel.isPersonal = false
        vuradirLogicHandler.isSnaproom = false
        vuradirLogicHandler.ffIdentidy = 0
        RankTopThreeQmlModel.isVisible = true
        DispatchAreaQmlModel.visible = false
        blindPKModel.animVisible = false
    }

    function create(component) {
        var object = createTemporaryObject(component, testCase.parent)
        verify(object !== null)
        return object
    }

    function child(parent, name) {
        var found = findChild(parent, name)
        verify(found !== null, name)
        return found
    }

    // The column

    function test_columnStacksItsParts() {
        var area = create(roomPage).area
        var titleBar = child(area, "titleBar")
        var seat = child(area, "seat")
        var play = child(area, "play")
        var toolBar = child(area, "toolBar")
        compare(titleBar.y, 0)
        compare(titleBar.width, 425)
        compare(titleBar.height, 58)
        compare(seat.y, titleBar.height)
        compare(seat.width, 425)
        // A 16 px gap, then the play area down to the 50 px tool bar.
        compare(play.y, seat.y + seat.height + 16)
        compare(play.width, 425)
        compare(toolBar.height, 50)
        compare(toolBar.width, 425)
        compare(toolBar.y, 708 - 50)
        compare(play.height, toolBar.y - play.y)
        compare(toolBar.asynchronous, true)
        tryCompare(toolBar, "status", Loader.Ready, 20000)

        // The blurred panel starts where the play area does, and follows the title bar.
        var panel = child(area, "lowerPanel")
        compare(panel.y, play.y)
        compare(panel.height, 708 - panel.y)
        RoomTitileBarQmlModel.isPremadeMode = true
        compare(panel.y, 84 + seat.height + 16)
    }

    function test_overlays_data() {
        return [
            { tag: "ordinary room", dispatch: false, pk: false },
            { tag: "dispatch room", dispatch: true, pk: false },
            { tag: "pairing animation", dispatch: false, pk: true }
        ]
    }

    function test_overlays(data) {
        DispatchAreaQmlModel.visible = data.dispatch
        blindPKModel.animVisible = data.pk
        var area = create(roomPage).area
        var buttons = child(area, "dispatchButtons")
        compare(buttons.visible, data.dispatch)
        // 17 from the top and 16 from the right.
        compare(buttons.y, 17)
        compare(buttons.x + buttons.width, 425 - 16)
        compare(child(area, "categoryBar").visible, data.dispatch)

        var top = child(area, "rankTopThree")
        compare(top.x, 276)
        compare(top.y, 12)

        var pairs = child(area, "blindPKPairs")
        compare(pairs.asynchronous, true)
        compare(String(pairs.source), data.pk ? "qrc:/qml/ChatRoom/PopupWindow/BlindPKPairs.qml" : "")
        if (data.pk) {
            tryCompare(pairs, "status", Loader.Ready, 20000)
            compare(pairs.item.width, 425)
            compare(pairs.item.height, 708)
            blindPKModel.animVisible = false
            compare(pairs.item, null)
        }
    }

    // The title bar

    function test_titleBarVariants_data() {
        return [
            { tag: "ordinary", premade: false, snap: false, height: 58, rows: true, numbers: true },
            { tag: "premade", premade: true, snap: false, height: 84, rows: true, numbers: false },
            { tag: "snap", premade: false, snap: true, height: 60, rows: false, numbers: true },
            // Premade wins the height; the snap room's line replaces the rows.
            { tag: "premade and snap", premade: true, snap: true, height: 84, rows: false, numbers: false }
        ]
    }

    function test_titleBarVariants(data) {
        RoomTitileBarQmlModel.isPremadeMode = data.premade
        vuradirLogicHandler.isSnaproom = data.snap
        var bar = create(titleBarComponent)
        compare(bar.width, 425)
        compare(bar.height, data.height)
        compare(child(bar, "rows").visible, data.rows)
        compare(child(bar, "matchProgressBar").visible, data.snap)
        compare(child(bar, "numbers").visible, data.rows && data.numbers)
        compare(child(bar, "premadeNumbers").visible, data.rows && !data.numbers)
        compare(child(bar, "gameTag").visible, data.rows && data.premade)
        compare(child(bar, "gameIntro").visible, data.rows && data.premade)
    }

    function test_premadeRows_data() {
        return [
            { tag: "game and intro", game: "王者荣耀", intro: "三排上分", tag_: true, introShown: true },
            { tag: "no game", game: "", intro: "三排上分", tag_: false, introShown: true },
            { tag: "no intro", game: "王者荣耀", intro: "", tag_: true, introShown: false }
        ]
    }

    function test_premadeRows(data) {
        RoomTitileBarQmlModel.isPremadeMode = true
        RoomTitileBarQmlModel.gameName = data.game
        RoomTitileBarQmlModel.gameIntro = data.intro
        var bar = create(titleBarComponent)
        var tag = child(bar, "gameTag")
        compare(tag.visible, data.tag_)
        compare(tag.height, 16)
        compare(child(bar, "gameIntro").visible, data.introShown)
        compare(child(bar, "onlineCount").text, "在线: " + RoomTitileBarQmlModel.onlineCount)
        compare(child(bar, "roomName").color, "#e8e8e9")
    }

    function test_popularityHiddenInPersonalRooms_data() {
        return [
            { tag: "ordinary room", personal: false },
            { tag: "personal room", personal: true }
        ]
    }

    function test_popularityHiddenInPersonalRooms(data) {
        HvlChatroomQmlModel.isPersonal = data.personal
        var bar = create(titleBarComponent)
        compare(child(bar, "roomId").visible, true)
        compare(child(bar, "roomHot").visible, !data.personal)
        compare(child(bar, "roomHot").text, "人气值: " + RoomTitileBarQmlModel.roomHot)
        compare(child(bar, "roomName").font.bold, true)
    }

    // A room name is shown as typed, never as markup.
    function test_roomNameIsPlainText() {
        RoomTitileBarQmlModel.roomName = "<b>房间</b><img src='http://example.invalid/x.png'>"
        var bar = create(titleBarComponent)
        compare(child(bar, "roomName").textFormat, Text.PlainText)
        RoomTitileBarQmlModel.roomName = "星空电台 · 夜听"
    }

    // The summon button

    function test_matchEntry_data() {
        var P = "qrc:resource/chatroom/premade/"
        return [
            { tag: "ordinary room, master", premade: false, master: true, status: 1, visible: false },
            { tag: "master, idle", premade: true, master: true, status: 0, visible: true,
              source: P + "call_friends_small.png", enabled: true, cancel: false, text: "召唤队友" },
            { tag: "master, summoning", premade: true, master: true, status: 1, visible: true,
              source: P + "call_friends_big.png", enabled: true, cancel: true, text: "召唤队友中.." },
            { tag: "member, idle", premade: true, master: false, status: 0, visible: false },
            { tag: "member, summoning", premade: true, master: false, status: 1, visible: true,
              source: P + "call_friends_mid.png", enabled: false, cancel: false, text: "召唤队友中.." },
            { tag: "master, other status", premade: true, master: true, status: 2, visible: true,
              source: P + "call_friends_small.png", enabled: true, cancel: false, text: "召唤队友" }
        ]
    }

    function test_matchEntry(data) {
        RoomTitileBarQmlModel.isPremadeMode = data.premade
        RoomToolBarQmlModel.isRoomMaster = data.master
        RoomTitileBarQmlModel.matchStatus = data.status
        var entry = create(matchEntryComponent)
        compare(entry.visible, data.visible)
        if (!data.visible)
            return
        compare(String(entry.source), data.source)
        var button = child(entry, "summonButton")
        compare(button.enabled, data.enabled)
        // The first tick comes at once, on the timer's start: with a second
        // tick an hour away, only that one can show.
        var dots = child(entry, "dotsTimer")
        verify(dots.triggeredOnStart)
        dots.interval = 3600000
        tryCompare(button, "text", data.text, 20000)
        compare(child(entry, "cancelSummon").visible, data.cancel)
    }

    function test_matchEntryPlacement() {
        RoomTitileBarQmlModel.isPremadeMode = true
        RoomToolBarQmlModel.isRoomMaster = true
        var bar = create(titleBarComponent)
        var entry = child(bar, "matchEntry")
        compare(entry.y, 45)
        compare(entry.x + entry.width, 425 - 15)
    }

    function test_matchEntryClicks_data() {
        return [
            { tag: "summon", status: 0, target: "summonButton", method: "qryMatchConfig" },
            { tag: "summon while summoning", status: 1, target: "summonButton", method: "qryMatchConfig" },
            { tag: "cancel", status: 1, target: "cancelSummon", method: "dismissTeam" }
        ]
    }

    function test_matchEntryClicks(data) {
        RoomTitileBarQmlModel.isPremadeMode = true
        RoomToolBarQmlModel.isRoomMaster = true
        RoomTitileBarQmlModel.matchStatus = data.status
        var entry = create(matchEntryComponent)
        var target = child(entry, data.target)
        // The pictures may not have loaded: give the targets a size to click.
        entry.width = 120
        entry.height = 28
        target.width = Math.max(target.width, 12)
        target.height = Math.max(target.height, 12)
        mouseClick(target)
        compare(fakeCallLog.calls().length, 1)
        compare(fakeCallLog.countOf("createPremade", data.method), 1)
    }

    // A member cannot summon.
    function test_memberCannotSummon() {
        RoomTitileBarQmlModel.isPremadeMode = true
        RoomTitileBarQmlModel.matchStatus = 1
        var entry = create(matchEntryComponent)
        entry.width = 120
        entry.height = 28
        mouseClick(child(entry, "summonButton"))
        compare(fakeCallLog.countOf("createPremade", "qryMatchConfig"), 0)
    }

    // From a fresh start the first tick, at once, already moves the dots;
    // then one step a second. The test gives the ticks after the first: the
    // timer's own are an hour apart.
    function test_summonDots() {
        RoomTitileBarQmlModel.isPremadeMode = true
        RoomToolBarQmlModel.isRoomMaster = true
        var entry = create(matchEntryComponent)
        var dots = child(entry, "dotsTimer")
        compare(dots.interval, 1000)
        verify(dots.repeat)
        verify(dots.triggeredOnStart)
        dots.interval = 3600000
        compare(entry.elipse, 0)
        compare(entry.desc, "")
        RoomTitileBarQmlModel.matchStatus = 1
        verify(dots.running)
        tryCompare(entry, "desc", "召唤队友中..", 20000)
        compare(entry.elipse, 1)
        dots.triggered()
        compare(entry.desc, "召唤队友中.")
        dots.triggered()
        compare(entry.desc, "召唤队友中...")
        compare(entry.elipse, 0)

        // Stopping keeps the phase; the button shows its plain text again.
        RoomTitileBarQmlModel.matchStatus = 0
        compare(dots.running, false)
        compare(child(entry, "summonButton").text, "召唤队友")
        RoomTitileBarQmlModel.matchStatus = 1
        tryCompare(entry, "desc", "召唤队友中..", 20000)
    }

    // The re-matching line

    function test_rematchStartsOnlyForTheBuyer_data() {
        return [
            { tag: "status 4, buyer", status: 4, role: 0, running: true },
            { tag: "status 4, host", status: 4, role: 1, running: false },
            { tag: "status 3, buyer", status: 3, role: 0, running: false },
            { tag: "status 0, buyer", status: 0, role: 0, running: false }
        ]
    }

    function test_rematchStartsOnlyForTheBuyer(data) {
        vuradirLogicHandler.ffIdentidy = data.role
        var bar = create(progressComponent)
        compare(bar.isRunning(), false)
        ffplayModel.qmlSigRoomStatusChanged(data.status)
        compare(bar.isRunning(), data.running)
        compare(child(bar, "runner").visible, data.running)
        compare(child(bar, "progressBar").visible, data.running)
        compare(child(bar, "counter").visible, data.running)
        compare(child(bar, "counter").text, "正在重新匹配接待")
    }

    function test_rematchCounter_data() {
        return [
            { tag: "first second", from: 0, text: "正在重新匹配接待 00:01", value: 1 / 60 },
            { tag: "a minute", from: 59, text: "正在重新匹配接待 01:00", value: 1 },
            // Minutes are not wrapped, and the bar stays full.
            { tag: "an hour", from: 3599, text: "正在重新匹配接待 60:00", value: 1 },
            { tag: "over a hundred minutes", from: 5999, text: "正在重新匹配接待 100:00", value: 1 }
        ]
    }

    // The re-matching line's second (it has no name: the bar's one timer).
    function counterTimer(bar) {
        var found = []
        for (var i = 0; i < bar.resources.length; ++i) {
            if (bar.resources[i].interval !== undefined)
                found.push(bar.resources[i])
        }
        compare(found.length, 1, "one timer")
        return found[0]
    }

    // The test gives the seconds: the timer's own are an hour apart.
    function test_rematchCounter(data) {
        var bar = create(progressComponent)
        var second = counterTimer(bar)
        compare(second.interval, 1000)
        verify(second.repeat)
        second.interval = 3600000
        ffplayModel.qmlSigRoomStatusChanged(4)
        verify(second.running)
        bar.progress = data.from
        var counter = child(bar, "counter")
        second.triggered()
        compare(counter.text, data.text)
        compare(bar.progress, data.from + 1)
        var progressBar = child(bar, "progressBar")
        fuzzyCompare(progressBar.value, data.value, 0.0001)
        // The runner follows the fill, stopping short of the right end.
        fuzzyCompare(child(bar, "runner").x, Math.min(data.value * 425 - 17, 425 - 28), 0.01)
    }

    function test_rematchStopAndRestart() {
        var bar = create(progressComponent)
        var second = counterTimer(bar)
        second.interval = 3600000
        ffplayModel.qmlSigRoomStatusChanged(4)
        bar.progress = 100
        var counter = child(bar, "counter")
        second.triggered()
        compare(counter.text, "正在重新匹配接待 01:41")

        ffplayModel.qmlSigRoomStatusChanged(2)
        compare(bar.isRunning(), false)
        compare(counter.visible, false)
        compare(child(bar, "runner").visible, false)
        compare(child(bar, "progressBar").visible, false)
        compare(bar.progress, 101)

        // Counts again from 0, showing no stale time meanwhile.
        ffplayModel.qmlSigRoomStatusChanged(4)
        compare(bar.isRunning(), true)
        compare(bar.progress, 0)
        compare(counter.text, "正在重新匹配接待")
        verify(second.running)
        second.triggered()
        compare(counter.text, "正在重新匹配接待 00:01")
    }

    function test_rematchLayout() {
        var bar = create(progressComponent)
        compare(bar.height, 58)
        bar.play()
        var runner = child(bar, "runner")
        compare(runner.x, -17)
        compare(runner.y, 32)
        compare(runner.width, 35)
        compare(child(bar, "progressBar").y, 61)
        compare(child(bar, "progressBar").width, 425)
        compare(child(bar, "counter").y, 69)
    }

    function test_dialogsOpenOnSignals_data() {
        return [
            { tag: "host lost", fire: function() { ffplayModel.qmlSigHostLeave() }, shown: "hostLeave", other: "bossBlack" },
            { tag: "block the buyer", fire: function() { ffplayModel.qmlSigBossComplaint() }, shown: "bossBlack", other: "hostLeave" }
        ]
    }

    function test_dialogsOpenOnSignals(data) {
        var bar = create(progressComponent)
        var shown = child(bar, data.shown)
        var other = child(bar, data.other)
        compare(shown.visible, false)
        data.fire()
        compare(shown.visible, true)
        compare(other.visible, false)
        shown.hide()
    }

    // The top three

    function test_topThreeVisibility_data() {
        return [
            { tag: "shown", isVisible: true, premade: false, visible: true },
            { tag: "model hides it", isVisible: false, premade: false, visible: false },
            { tag: "premade room", isVisible: true, premade: true, visible: false }
        ]
    }

    function test_topThreeVisibility(data) {
        RankTopThreeQmlModel.isVisible = data.isVisible
        RoomTitileBarQmlModel.isPremadeMode = data.premade
        var top = create(topThreeComponent)
        compare(top.visible, data.visible)
        compare(top.width, 133)
        compare(top.height, 38)
        compare(child(top, "rankBanner").timerInterval, 18000)
    }

    // A single page still shows, and a click on it, avatars included, opens ranking 0.
    function test_topThreeSinglePageClick_data() {
        return [
            { tag: "on the text", x: 100 },
            { tag: "on an avatar", x: 15 }
        ]
    }

    function test_topThreeSinglePageClick(data) {
        var rows = RankTopThreeQmlModel.topTreeListData
        var saved = []
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.get(i)
            saved.push({ ava0: row.ava0, ava1: row.ava1, ava2: row.ava2, rankText: row.rankText })
        }
        rows.clear()
        rows.append({ ava0: "qrc:/host/sample/user_star.png", ava1: "qrc:/host/sample/user_moon.png",
                      ava2: "qrc:/host/sample/avatar.png", rankText: "日榜" })
        var top = create(topThreeComponent)
        var banner = child(top, "rankBanner")
        compare(banner.count, 1)
        var page = child(top, "rankPage")
        tryVerify(function() { return page.visible && page.width === 133 })
        mouseClick(top, data.x, 19)
        compare(fakeCallLog.lastArgs("RankTopThreeQmlModel", "onRankClicked"), [0])
        compare(fakeCallLog.countOf("RankTopThreeQmlModel", "onRankClicked"), 1)

        rows.clear()
        for (i = 0; i < saved.length; ++i)
            rows.append(saved[i])
    }
}
