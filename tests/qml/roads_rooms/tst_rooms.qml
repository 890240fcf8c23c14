import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"

// The roads of the room kinds walked on the room page through the host's
// answers: the sing order and song ordering, the blind-date steps and duel,
// the teammate summon, the snap room's lost host, the personal room's music
// player with its library and mini player, its intimate mode with sleep link, and the tips and guides the
// room logic raises on entering a room (the page's mainView.roomUpdate).
TestCase {
    id: testCase

    name: "RoomRoads"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: pageComponent

        HvlChatRoom {}
    }

    property Component seatComponent: Qt.createComponent("qrc:/host/fakes/seat/SeatModel.qml")
    property var page: null

    function init() {
        fakeCallLog.clear()
        mainView.chatRoomVisible = true
        HvlChatroomQmlModel.isDispatch = false
        HvlChatroomQmlModel.isPersonal = false
        HvlChatroomQmlModel.isBlindate = false
        RoomTitileBarQmlModel.isPremadeMode = false
        RoomTitileBarQmlModel.matchStatus = 0
        RoomToolBarQmlModel.isRoomMaster = false
        RoomToolBarQmlModel.switchModelBtnVisible = false
        RoomToolBarQmlModel.isIntimate = false
        vuradirLogicHandler.isSnaproom = false
        RoomRightQmlModel.showSingEntry = false
        ChatRoomIntimatModel.isSleepLink = false
        ChatRoomIntimatModel.inviteLinkSleepVisible = false
        giftTreeEntry.needGuide = false
        // The room logic's timers, short; its once-a-session prompts, again.
        hostAnswers.table("createPremade")._arriveAfter = 50
        hostAnswers.table("ffplayModel")._hostLostAfter = 50
        hostAnswers.table("ffplayModel")._newHostAfter = 50
        hostAnswers.table("ChatRoomIntimatModel")._acceptAfter = 50
        hostAnswers.table("windowTipsModel")._emojiTipAfter = 50
        hostAnswers.table("windowTipsModel")._emojiTipShown = true
        hostAnswers.table("CategoryPanelQmlModel")._after = 50
        hostAnswers.table("CategoryPanelQmlModel")._shown = true
        hostAnswers.table("giftTreeEntry")._guided = true
    }

    function createPage() {
        page = createTemporaryObject(pageComponent, testCase.parent)
        verify(page !== null)
        // The input row loads asynchronously.
        // The input row builds in the background: its parts show before it
        // hears the signals that open its windows, so it counts once its
        // loader is ready.
        tryVerify(function() {
            var edit = findChild(page, "inputEdit")
            if (edit === null)
                return false
            for (var it = edit.parent; it; it = it.parent) {
                if (it.objectName === "input" && it.status !== undefined)
                    return it.status === Loader.Ready
            }
            return false
        }, 20000)
        return page
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    // Every object under item, through children, data (windows and pop-ups
    // are no children) and content items. Each once: a page holds thousands,
    // and a search that grew with their square would outlast the waits on a
    // loaded machine.
    function everything(item) {
        var found = []
        var seen = new Set()
        var stack = [item]
        while (stack.length > 0) {
            var current = stack.pop()
            if (!current || seen.has(current))
                continue
            seen.add(current)
            found.push(current)
            var next = []
            if (current.children)
                for (var i = 0; i < current.children.length; ++i)
                    next.push(current.children[i])
            if (current.data)
                for (var j = 0; j < current.data.length; ++j)
                    next.push(current.data[j])
            if (current.contentItem)
                next.push(current.contentItem)
            if (current.item && typeof current.item === "object")
                next.push(current.item)
            for (var k = next.length - 1; k >= 0; --k)
                stack.push(next[k])
        }
        return found
    }

    function parts(item, part) {
        return everything(item).filter(function(found) { return found.objectName === part })
    }

    // The shown items under item whose text is text.
    function byText(item, text) {
        return everything(item).filter(function(found) {
            return (found.text === text || found.textStr === text) && found.visible && found.Window.window !== null
                    && found.Window.window.visible
        })
    }

    // Clicks item once it shows in its window.
    function press(item) {
        verify(item !== null && item !== undefined)
        tryVerify(function() {
            return item.visible && item.width > 0 && item.Window.window !== null && item.Window.window.visible
        }, 20000, item.objectName)
        waitForRendering(item.Window.contentItem)
        wait(30)
        mouseClick(item)
    }

    function seats(specs) {
        var list = []
        for (var i = 0; i < specs.length; ++i)
            list.push(seatComponent.createObject(testCase, specs[i]))
        return list
    }

    // --- sing order and song ordering ---

    function test_singOrderAndSongOrdering() {
        RoomRightQmlModel.showSingEntry = true
        singOrderModel.ownerType = true
        createPage()
        var entry = child(page, "singEntry")
        var queueWindow = child(entry, "singOrderList")
        press(child(entry, "entryButton"))
        tryCompare(queueWindow, "visible", true)
        var before = singOrderListModel.count

        // A singer's play list opens the song ordering of that singer.
        var lines = parts(queueWindow, "songLine").filter(function(line) {
            return line.visible && line.text === "歌单： 深夜电台"
        })
        verify(lines.length > 0, "a row with a play list")
        press(lines[0])
        compare(fakeCallLog.countOf("singOrderModel", "onSingOpeView"), 1)
        tryCompare(orderSongModel, "visible", true)
        var orderButtons = []
        tryVerify(function() {
            orderButtons = parts(page, "orderButton").filter(function(b) { return b.visible })
            return orderButtons.length > 0
        })
        press(orderButtons[0])
        var confirm = child(page, "orderSongConfirm")
        tryCompare(confirm, "visible", true)
        press(child(confirm.contentItem, "confirmButton"))
        compare(fakeCallLog.countOf("orderSongModel", "orderSong"), 1)
        compare(singOrderListModel.count, before + 1, "the order joins the queue")
        compare(singOrderModel.waitListCount, before + 1)

        // The owner removes one and clears the queue.
        var removes = parts(queueWindow.contentItem, "removeButton").filter(function(b) { return b.visible })
        verify(removes.length > 0)
        removes.sort(function(a, b) { return a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y })
        var removedName = singOrderListModel.get(0).name
        press(removes[0])
        compare(fakeCallLog.countOf("singOrderModel", "onSingOpeDelete"), 1)
        compare(singOrderListModel.count, before)
        // The public notice starts as the queue stands now.
        var queued = []
        for (var i = 0; i < singOrderListModel.count; ++i)
            queued.push(singOrderListModel.get(i).name)
        press(child(queueWindow.contentItem, "noticeButton"))
        var notice = child(queueWindow, "screenMsgSend")
        tryCompare(notice, "visible", true)
        var text = child(notice.contentItem, "editor").text
        verify(text.indexOf(singOrderModel.curSingName + "、" + queued.join("、")) >= 0
               || text.length === 60, text)
        compare(text.indexOf(removedName), -1, text)
        notice.close()
        press(child(queueWindow.contentItem, "clearButton"))
        compare(singOrderListModel.count, 0)
        compare(singOrderModel.waitListCount, 0)
        tryCompare(child(queueWindow.contentItem, "emptyQueue"), "visible", true)
        queueWindow.close()
        orderSongModel.visible = false
    }

    // --- blind date ---

    function test_blindDateStepsAndDuel() {
        HvlChatroomQmlModel.isBlindate = true
        RoomToolBarQmlModel.switchModelBtnVisible = true
        RoomSeatAreaModel.tempType = 1
        RoomSeatAreaModel.playType = 2
        templateModel.isPKModel = false
        templateModel.currentStep = 0
        templateModel.isCurrentHost = true
        templateModel.seatModels = seats([
            { seatState: 1, seatNick: "主持" },
            { seatState: 1, seatNick: "阿树", seatUI: 2, type: 0, avaImage: "qrc:/host/sample/avatar.png" },
            { seatUI: 2, type: 0 }, { seatUI: 2, type: 0 }, { seatUI: 2, type: 0 },
            { seatState: 1, seatNick: "星河", seatUI: 3, type: 1, avaImage: "qrc:/host/sample/user_star.png" },
            { seatUI: 3, type: 1 }, { seatUI: 3, type: 1 }, { seatUI: 3, type: 1 }
        ])
        createPage()

        // The steps.
        press(child(page, "nextStepButton"))
        compare(templateModel.currentStep, 1)
        press(child(page, "nextStepButton"))
        compare(templateModel.currentStep, 2)
        compare(templateModel.seatModels[1].blindState, 3, "the guests' choices are revealed")
        // The host publishes a guest's choice: the veil lifts and the chosen
        // guest is marked.
        templateModel.seatModels[1].onSeatClicked(0, 0)
        compare(templateModel.seatModels[1].blindState, 0)
        verify(templateModel.seatModels[5].selected, "the chosen guest")
        press(child(page, "resetButton"))
        verify(!templateModel.seatModels[5].selected)
        compare(templateModel.currentStep, 0)

        // The duel mode.
        press(child(page, "roomModeBtn"))
        var modeWindow = child(page, "roomModeWindow").item
        tryCompare(modeWindow, "visible", true)
        press(parts(modeWindow, "modeChoice1")[0])
        press(child(modeWindow, "confirmButton"))
        compare(fakeCallLog.lastArgs("templateModel", "switchBlindMode"), [true])
        verify(templateModel.isPKModel)
        tryVerify(function() { return findChild(page, "pkProgress") !== null }, 20000, "the PK bar")
        // The duel's buttons take the next step's place.
        verify(!child(page, "nextStepButton").visible)
        verify(child(page, "startPKDisabledButton").visible || child(page, "startPKButton").visible)
        verify(blindPKModel.stepDescBk !== "", "the bar's centre label")

        // Its length, the pairing and the duel.
        press(child(page, "startPKButton"))
        var tile = null
        tryVerify(function() {
            tile = parts(page, "timeTile0")[0]
            return tile !== undefined && tile.visible
        }, 20000, "the time picker")
        press(tile)
        var picker = tile
        while (picker && picker.objectName !== "blindTime" && picker.windowTitle === undefined)
            picker = picker.parent
        press(parts(picker, "confirmButton").filter(function(b) { return b.visible })[0])
        compare(fakeCallLog.lastArgs("templateModel", "startBlindPK"), [180])
        compare(templateModel.blindPKStep, 1)
        verify(blindPKModel.isPKing)
        compare(blindPKModel.maleNick, "阿树")
        compare(blindPKModel.femaleNick, "星河")
        verify(blindPKModel.animVisible, "the pairing animation")

        // Ending it shows the result; ending the punishment closes the duel.
        blindPKModel.maleCharm = 30
        blindPKModel.femaleCharm = 10
        press(child(page, "stopButton"))
        compare(templateModel.blindPKStep, 2)
        verify(blindPKModel.isMaleWin)
        var result = child(page, "winView")
        tryCompare(result, "visible", true)
        press(child(page, "stopButton"))
        compare(fakeCallLog.countOf("templateModel", "stopPKPunish"), 1)
        compare(templateModel.blindPKStep, 0)
        blindPKModel.animVisible = false
        press(child(page, "roomModeBtn"))
        tryCompare(modeWindow, "visible", true)
        press(parts(modeWindow, "modeChoice0")[0])
        press(child(modeWindow, "confirmButton"))
        verify(!templateModel.isPKModel)
        verify(child(page, "nextStepButton").visible, "the next step is back in normal mode")
    }

    // --- teammate summon and the snap room ---

    function test_teammateSummon() {
        HvlChatroomQmlModel.isPersonal = true
        RoomToolBarQmlModel.isRoomMaster = true
        RoomTitileBarQmlModel.isPremadeMode = true
        templateModel.seatModels = seats([{ seatState: 1, seatNick: "我" }, {}, {}, {}, {}])
        RoomSeatAreaModel.tempType = 4
        createPage()
        press(child(page, "summonButton"))
        compare(fakeCallLog.countOf("createPremade", "qryMatchConfig"), 1)
        var summon = null
        tryVerify(function() {
            var list = findChild(page, "gameList")
            summon = list !== null ? list.Window.window : null
            return summon !== null && summon.visible
        }, 20000, "the summon window")
        press(child(summon.contentItem, "game_2"))
        compare(createPremade.curGameId, "2")
        tryCompare(findChild(child(summon.contentItem, "conditions"), "config1"), "tagKey", "mode")
        press(child(summon.contentItem, "callButton"))
        tryCompare(summon, "visible", false)
        compare(RoomTitileBarQmlModel.matchStatus, 1, "summoning")
        tryCompare(RoomTitileBarQmlModel, "matchStatus", 0)
        compare(templateModel.seatModels[1].seatState, 1, "a teammate arrived")
    }

    function test_snapRoomHostLost() {
        vuradirLogicHandler.isSnaproom = true
        vuradirLogicHandler.ffIdentidy = 0
        createPage()
        // The room logic tells the page a room was entered.
        mainView.roomUpdate()
        var hostLeave = child(page, "hostLeave")
        tryCompare(hostLeave, "visible", true)
        mousePress(child(hostLeave.contentItem, "rematchButton"))
        compare(fakeCallLog.countOf("ffplayModel", "onTryMatchExpeditedByQmldialog"), 1)
        tryCompare(hostLeave, "visible", false)
        var bar = child(page, "matchProgressBar")
        tryVerify(function() { return bar.isRunning() }, 20000, "re-matching")
        tryVerify(function() { return !bar.isRunning() }, 20000, "a new host")
        vuradirLogicHandler.isSnaproom = false
    }

    // --- the personal room ---

    function test_musicPlayerOfTheOwner() {
        HvlChatroomQmlModel.isPersonal = true
        RoomToolBarQmlModel.isRoomMaster = true
        ChatRoomIntimatModel.isNoiseClose = true
        createPage()
        press(child(page, "musicBtn"))
        var player = everything(page).filter(function(loader) {
            return loader.source !== undefined && String(loader.source).indexOf("MusicPlayer.qml") >= 0
        })[0]
        tryCompare(player.item, "visible", true)
        compare(fakeCallLog.countOf("MusicLogicHandler", "onEntryClicked"), 1)

        // A song of the library plays; the mini player and its lyrics follow.
        press(child(player.item, "addButton"))
        var hot = null
        tryVerify(function() { hot = parts(player.item, "hotList")[0]; return hot !== undefined && hot.visible })
        // The library slides in.
        var settled = function() {
            var before = hot.mapToItem(null, 0, 0).x
            wait(100)
            return hot.mapToItem(null, 0, 0).x === before
        }
        tryVerify(settled, 20000, "the library in place")
        var plays = []
        tryVerify(function() {
            plays = parts(hot, "playButton").filter(function(b) { return b.visible && b.width > 0 })
            return plays.length > 0
        }, 20000, "the library's songs")
        press(plays[0])
        compare(fakeCallLog.countOf("MusicLogicHandler", "play"), 1)
        tryCompare(MusicLogicHandler, "playing", true)
        // The song plays on: its position runs.
        hostAnswers.table("MusicLogicHandler")._tickMs = 20
        tryVerify(function() { return MusicLogicHandler.position >= 2000 }, 10000)
        hostAnswers.table("MusicLogicHandler")._tickMs = 1000
        player.item.close()
        // The mini player under the message tabs shows the song (its
        // controls, lyrics among them, show while it is hovered).
        var song = null
        tryVerify(function() { song = parts(page, "songText")[0]; return song !== undefined && song.visible },
                  20000, "the mini player")
        verify(song.textStr.indexOf(MusicLogicHandler.currentMusicName) >= 0, song.textStr)
        MusicLogicHandler.onShowLyricClicked(false)
        MusicLogicHandler.close()
    }

    // At a song's end the play mode picks the next: the play list's next
    // song, or the same one again from its start.
    function test_songEndFollowsThePlayMode_data() {
        return [{ tag: "in order", mode: 0, next: "m3" }, { tag: "repeat one", mode: 1, next: "m1" }]
    }

    function test_songEndFollowsThePlayMode(data) {
        var table = hostAnswers.table("MusicLogicHandler")
        MusicLogicHandler.playMode = data.mode
        MusicLogicHandler.play(true, false, "m1")
        compare(MusicLogicHandler.currentMusicId, "m1")
        table._tickMs = 20
        // The lyrics' line follows the position (the sample song's four
        // lines share its length).
        MusicLogicHandler.seek(MusicLogicHandler.duration * 0.6)
        tryCompare(MusicLogicHandler, "currentLyricIndex", 2, 10000)
        MusicLogicHandler.seek(MusicLogicHandler.duration - 500)
        tryVerify(function() { return MusicLogicHandler.currentMusicId === data.next
                                      && MusicLogicHandler.position < MusicLogicHandler.duration / 2 }, 10000)
        compare(MusicLogicHandler.musicState, 1)
        table._tickMs = 1000
        MusicLogicHandler.close()
        MusicLogicHandler.playMode = 0
    }

    function test_intimateModeAndSleepLink() {
        HvlChatroomQmlModel.isPersonal = true
        RoomToolBarQmlModel.isRoomMaster = true
        RoomToolBarQmlModel.switchModelBtnVisible = true
        RoomToolBarQmlModel.curPersonalMode = 7
        createPage()
        press(child(page, "roomModeBtn"))
        var modeWindow = child(page, "roomModeWindow").item
        tryCompare(modeWindow, "visible", true)
        press(parts(modeWindow, "modeIcon")[2])
        press(child(modeWindow, "confirmButton"))
        var introduce = child(modeWindow, "intimateModeIntroduce")
        tryCompare(introduce, "visible", true)
        press(child(introduce, "chooseFriendButton"))
        var invites = []
        tryVerify(function() { invites = byText(page, "邀请"); return invites.length > 0 }, 20000, "the friends")
        // The room's users' tab (the friends' tab lies beside it, clipped).
        invites.sort(function(a, b) { return a.mapToItem(null, 0, 0).x - b.mapToItem(null, 0, 0).x })
        press(invites[0])
        var mode = null
        tryVerify(function() { mode = fakeCallLog.lastArgs("RoomToolBarQmlModel", "switchRoomMode"); return !!mode })
        compare(mode[0], 9)
        verify(RoomToolBarQmlModel.isIntimate)
        compare(RoomSeatAreaModel.tempType, 7, "the room for two")
        compare(templateModel.seatModels.length, 2)
        compare(templateModel.seatModels[1].seatNick, mode[2])

        // Sleep link: invited, accepted, ended with its card.
        press(child(page, "sleepLinkButton"))
        var send = child(child(page, "introduce").contentItem || child(page, "introduce"), "sendButton")
        press(send)
        compare(fakeCallLog.countOf("ChatRoomIntimatModel", "inviteLinkSleep"), 1)
        tryCompare(ChatRoomIntimatModel, "isSleepLink", true)
        var abort = child(page, "abortButton")
        press(abort)
        verify(!ChatRoomIntimatModel.isSleepLink)
        tryCompare(child(page, "res"), "visible", true)
        child(page, "res").close()
        RoomToolBarQmlModel.isIntimate = false
    }

    // --- tips and guides ---

    function test_dispatchGuideOnEntering() {
        HvlChatroomQmlModel.isDispatch = true
        RoomToolBarQmlModel.patchVisible = false
        hostAnswers.table("CategoryPanelQmlModel")._shown = false
        createPage()
        mainView.roomUpdate()
        var dim = null
        tryVerify(function() { dim = parts(page, "dimLayer")[0]; return dim !== undefined && dim.visible }, 20000,
                  "the dispatch guide")
        for (var step = 0; step < 4; ++step)
            press(parts(page, "nextButton").filter(function(b) { return b.visible })[0])
        tryCompare(dim, "visible", false)
        HvlChatroomQmlModel.isDispatch = false
    }

    // The guide is a boss's: the room's host, who dispatches, gets none.
    function test_noDispatchGuideForTheHost() {
        HvlChatroomQmlModel.isDispatch = true
        RoomToolBarQmlModel.patchVisible = true
        hostAnswers.table("CategoryPanelQmlModel")._shown = false
        var guide = hostAnswers.table("CategoryPanelQmlModel")
        createPage()
        mainView.roomUpdate()
        verify(!guide._shown, "no guide is scheduled")
        RoomToolBarQmlModel.patchVisible = false
        HvlChatroomQmlModel.isDispatch = false
    }

    function test_emojiTipOnTheFirstRoom() {
        hostAnswers.table("windowTipsModel")._emojiTipShown = false
        createPage()
        mainView.roomUpdate()
        var tip = null
        tryVerify(function() { tip = parts(page, "explain")[0]; return tip !== undefined && tip.visible }, 20000,
                  "the emoji tip")
        press(byText(page, "去互动")[0])
        compare(fakeCallLog.lastArgs("emojiTabModel", "showEmojiView"), [windowTipsModel.tabId])
        tryVerify(function() { var bar = parts(page, "emojiBar")[0]; return bar !== undefined && bar.opened }, 20000,
                  "the emoji panel")
    }

    function test_giftTreeGuideOfTheOwner() {
        HvlChatroomQmlModel.isPersonal = true
        RoomToolBarQmlModel.isRoomMaster = true
        hostAnswers.table("giftTreeEntry")._guided = false
        createPage()
        mainView.roomUpdate()
        verify(giftTreeEntry.needGuide)
        var known = null
        tryVerify(function() { known = parts(page, "knownButton")[0]; return known !== undefined && known.visible })
        press(known)
        verify(!giftTreeEntry.needGuide)
    }
}
