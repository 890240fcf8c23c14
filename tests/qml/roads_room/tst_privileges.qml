import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"
import "Road.js" as Road

// The roads of the room's privileges and packets: the red packet is sent
// from its window and the room's entry counts it, its countdown and the
// treasure box's running down while the entry area shows; at 00:00 a packet
// opens, a click grabs a share of its diamonds and it leaves, as does one
// left alone once the room has grabbed it up; the noble barrage flies
// across the seats, each one using up one of the barrages left; a locked
// noble emoji opens the noble pop-up, whose button opens or renews the rank;
// the guard group entry opens the host's guards; the guard
// medal entry opens the medal choice and the medal chosen is worn; the
// decorations button ("装扮") opens the user's decorations and one is worn.
TestCase {
    id: testCase

    name: "PrivilegeRoads"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: pageComponent

        HvlChatRoom {
        }
    }

    SignalSpy {
        id: toasts
        target: QmlSignalManager
        signalName: "showToast"
    }

    SignalSpy {
        id: buys
        target: emojiModel
        signalName: "sigBuySuccess"
    }

    function init() {
        fakeCallLog.clear()
        toasts.clear()
        buys.clear()
        mainView.chatRoomVisible = true
        sendRedPacket.visible = false
        boxEntryQmlModel.visible = false
        hostAnswers.table("redPacketEntryQmlModel")._tickMs = 20
        hostAnswers.table("redPacketEntryQmlModel")._openSeconds = 30
        hostAnswers.table("redPacketEntryQmlModel")._packets = []
        hostWallet.reset()
        nobleLogicHandler.mode = 0
        nobleLogicHandler.noblePopup.visible = false
        nobleLogicHandler.barrage1.playing = false
        nobleLogicHandler.barrage2.playing = false
        nobleLogicHandler.barrageAmount = "剩余3条"
        hostAnswers.table("RoomInputAreaQmlModel")._barragesLeft = 3
    }

    function createPage() {
        var page = createTemporaryObject(pageComponent, testCase.parent)
        verify(page !== null)
        tryVerify(function() { return Road.inputRowReady(page) }, 20000, "the input row")
        return page
    }

    function click(page, name) {
        var item = null
        tryVerify(function() { return Road.settled(testCase, item = Road.visibleNamed(page, name), page) },
                  20000, name)
        mouseClick(item)
        return item
    }

    function type(field, text) {
        mouseClick(field)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function test_redPacketIsSent() {
        // A second a tick: the three minutes do not run out meanwhile.
        hostAnswers.table("redPacketEntryQmlModel")._tickMs = 1000
        // No packet waits in the room yet: the entry shows once one is sent.
        redPacketEntryQmlModel.visible = false
        var page = createPage()
        compare(Road.visibleNamed(page, "countBadge"), null)
        var packets = redPacketEntryQmlModel.packetCount
        var balance = Number(sendRedPacket.normalDiamond)
        click(page, "redPacketButton")
        compare(sendRedPacket.visible, true)
        var amount = null
        tryVerify(function() { return Road.settled(testCase, amount = Road.visibleNamed(page, "diamondField"), page) }, 20000)
        type(amount, "2000")
        type(Road.visibleNamed(page, "countField"), "10")
        compare(sendRedPacket.diamond, "2000")
        compare(sendRedPacket.count, "10")
        // It opens three minutes after it is sent.
        mouseClick(Road.visibleNamed(page, "startTime2"))
        compare(sendRedPacket.config.get(2).select, true)
        var send = Road.allNamed(Road.visibleNamed(page, "bottomRow"), "sendButton")[0]
        tryVerify(function() { return send.enabled && Road.settled(testCase, send, page) }, 20000)
        mouseClick(send)
        compare(fakeCallLog.countOf("sendRedPacket", "requestSendPacket"), 1)
        // The window is gone; the room's entry counts the packet.
        compare(sendRedPacket.visible, false)
        tryVerify(function() { return Road.visibleNamed(page, "diamondField") === null })
        compare(redPacketEntryQmlModel.packetCount, packets + 1)
        var badge = null
        tryVerify(function() { return (badge = Road.visibleNamed(page, "countBadge")) !== null })
        compare(Road.withText(badge, String(packets + 1)).length, 1)
        compare(Number(sendRedPacket.normalDiamond), balance - 2000)
        compare(hostWallet.diamonds, balance - 2000)
        // Its countdown runs.
        // (The boss seat and the radio template have countdowns of their own.)
        var countDown = Road.allNamed(page, "countDown").filter(function(text) {
            return text.text === redPacketEntryQmlModel.countDown && Road.shown(text)
        })[0]
        verify(countDown !== undefined)
        var before = countDown.text
        verify(/^\d\d:\d\d$/.test(before), before)
        tryVerify(function() { return countDown.text < before }, 10000)
    }

    // The entries' countdowns run while the entry area shows, a red packet
    // or not: the red packet opens for grabbing (the bubble saying so just
    // before), the treasure box opens.
    function test_entryCountdownsRunOut_data() {
        return [{ tag: "red packet", object: redPacketEntryQmlModel, property: "countDown", packet: true, end: "开抢" },
                { tag: "treasure box, no red packet", object: TreasureEntryQmlModel, property: "countText",
                  packet: false, end: "00:00" }]
    }

    function test_entryCountdownsRunOut(data) {
        var bubbles = 0
        var watch = Qt.createQmlObject("import QtQml 2.12; Connections { target: redPacketEntryQmlModel; "
                                       + "function onBubbleVisibleChanged() { if (redPacketEntryQmlModel.bubbleVisible) ++count } "
                                       + "property int count: 0 }", testCase)
        // An open packet stays open until the test has seen it.
        hostAnswers.table("redPacketEntryQmlModel")._openSeconds = 1000000
        TreasureEntryQmlModel.opened = false
        redPacketEntryQmlModel.visible = data.packet
        redPacketEntryQmlModel.countDown = ""
        TreasureEntryQmlModel.countText = ""
        data.object[data.property] = "00:12"
        var page = createPage()
        boxEntryQmlModel.visible = true
        tryCompare(data.object, data.property, data.end, 10000)
        if (data.object === TreasureEntryQmlModel) {
            compare(TreasureEntryQmlModel.opened, true)
        } else {
            verify(watch.count > 0)
            compare(redPacketEntryQmlModel.bubbleVisible, false)
            // The entry shows it open.
            tryVerify(function() {
                return Road.allNamed(page, "countDown").some(function(text) { return text.text === "开抢" && Road.shown(text) })
            })
        }
        watch.destroy()
        TreasureEntryQmlModel.countText = "04:30"
        TreasureEntryQmlModel.opened = false
        redPacketEntryQmlModel.visible = true
        redPacketEntryQmlModel.packetCount = 2
        redPacketEntryQmlModel.countDown = "02:59"
    }

    // Sends a packet of 2000 diamonds in 10 shares from the send window, to
    // open at the start time of that index.
    function sendPacket(page, startTime) {
        click(page, "redPacketButton")
        var amount = null
        tryVerify(function() { return Road.settled(testCase, amount = Road.visibleNamed(page, "diamondField"), page) }, 20000)
        type(amount, "2000")
        type(Road.visibleNamed(page, "countField"), "10")
        mouseClick(Road.visibleNamed(page, "startTime" + startTime))
        var send = Road.allNamed(Road.visibleNamed(page, "bottomRow"), "sendButton")[0]
        tryVerify(function() { return send.enabled && Road.settled(testCase, send, page) }, 20000)
        mouseClick(send)
        compare(sendRedPacket.visible, false)
    }

    // The red-packet entry's picture, ready for a click (the carousel held
    // on its first page, the red packet's, so it does not turn away).
    function packetPicture(page) {
        Road.allWhere(page, function(o) { return o.timerInterval !== undefined && o.currentIndex !== undefined })
            .forEach(function(carousel) {
                carousel.timerInterval = 3600000
                carousel.currentIndex = 0
            })
        var area = null
        tryVerify(function() {
            return Road.settled(testCase, area = Road.allNamed(page, "clickArea").filter(function(a) {
                return Road.shown(a) && Road.allNamed(a.parent.parent, "countBadge").length > 0
            })[0], page)
        }, 20000, "the red-packet entry")
        return area
    }

    // A packet sent to open at once: a click grabs a share of its diamonds,
    // the balance rises by it, and the packet leaves; with none left the
    // entry hides. A packet still counting down cannot be grabbed yet.
    function test_anOpenPacketIsGrabbed() {
        // A second a tick: the minute to wait does not run out meanwhile.
        hostAnswers.table("redPacketEntryQmlModel")._tickMs = 1000
        redPacketEntryQmlModel.visible = false
        redPacketEntryQmlModel.packetCount = 0
        redPacketEntryQmlModel.countDown = ""
        var page = createPage()
        sendPacket(page, 1)
        compare(redPacketEntryQmlModel.packetCount, 1)
        compare(redPacketEntryQmlModel.countDown, "01:00")
        var picture = packetPicture(page)
        mouseClick(picture)
        compare(fakeCallLog.countOf("redPacketEntryQmlModel", "onRedPacketEntryClicked"), 1)
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "红包还没开抢，请稍候")
        compare(redPacketEntryQmlModel.packetCount, 1)

        // A second one, to open at once, waits behind the first.
        sendPacket(page, 0)
        compare(redPacketEntryQmlModel.packetCount, 2)
        compare(hostWallet.diamonds, 12800 - 4000)
        redPacketEntryQmlModel.countDown = "00:02"
        tryCompare(redPacketEntryQmlModel, "countDown", "开抢", 10000)
        var before = hostWallet.diamonds
        mouseClick(packetPicture(page))
        compare(toasts.count, 2)
        var grabbed = /^抢到(\d+)钻石$/.exec(toasts.signalArguments[1][0])
        verify(grabbed !== null, toasts.signalArguments[1][0])
        var share = Number(grabbed[1])
        verify(share >= 1 && share <= 2000, share)
        compare(hostWallet.diamonds, before + share)
        compare(Number(sendRedPacket.normalDiamond), before + share)
        // The next one, chosen to open at once, is open in its turn.
        compare(redPacketEntryQmlModel.packetCount, 1)
        compare(redPacketEntryQmlModel.countDown, "开抢")
        mouseClick(packetPicture(page))
        compare(toasts.count, 3)
        verify(/^抢到\d+钻石$/.test(toasts.signalArguments[2][0]), toasts.signalArguments[2][0])
        compare(redPacketEntryQmlModel.packetCount, 0)
        compare(redPacketEntryQmlModel.visible, false)
        tryVerify(function() { return Road.visibleNamed(page, "countBadge") === null })
        redPacketEntryQmlModel.visible = true
        redPacketEntryQmlModel.packetCount = 2
        redPacketEntryQmlModel.countDown = "02:59"
    }

    // A packet the user leaves alone is grabbed up by the room: it leaves the
    // entry, and the next one counts down.
    function test_anOpenPacketLeftAloneLeaves() {
        var opened = Qt.createQmlObject("import QtQml 2.12; Connections { target: redPacketEntryQmlModel; "
                                        + "function onCountDownChanged() { if (redPacketEntryQmlModel.countDown === '开抢') ++count } "
                                        + "property int count: 0 }", testCase)
        hostAnswers.table("redPacketEntryQmlModel")._openSeconds = 5
        redPacketEntryQmlModel.visible = true
        redPacketEntryQmlModel.packetCount = 2
        redPacketEntryQmlModel.countDown = "00:02"
        createPage()
        boxEntryQmlModel.visible = true
        tryCompare(redPacketEntryQmlModel, "packetCount", 1, 10000)
        compare(opened.count, 1)
        verify(/^0[23]:\d\d$/.test(redPacketEntryQmlModel.countDown), redPacketEntryQmlModel.countDown)
        compare(redPacketEntryQmlModel.visible, true)
        redPacketEntryQmlModel.countDown = "00:01"
        tryCompare(redPacketEntryQmlModel, "packetCount", 0, 10000)
        compare(opened.count, 2)
        compare(redPacketEntryQmlModel.visible, false)
        compare(toasts.count, 0)
        compare(hostWallet.diamonds, 12800)
        opened.destroy()
        redPacketEntryQmlModel.visible = true
        redPacketEntryQmlModel.packetCount = 2
        redPacketEntryQmlModel.countDown = "02:59"
    }

    function test_nobleBarrageFlies() {
        var page = createPage()
        click(page, "msgModeButton")
        click(page, "modeRow1")
        compare(nobleLogicHandler.mode, 1)
        var field = null
        tryVerify(function() { return Road.settled(testCase, field = Road.visibleNamed(page, "inputEdit"), page) }, 20000)
        type(field, "hi")
        keyClick(Qt.Key_Return)
        compare(fakeCallLog.lastArgs("RoomInputAreaQmlModel", "sendMsg"), ["hi"])
        var lane = Road.allNamed(page, "barrageLane1")[0]
        tryVerify(function() { return Road.shown(lane) })
        compare(Road.allNamed(lane, "content")[0].text, "hi")
    }

    // Each barrage sent uses one of those left (the badges count down);
    // with none left a message flies no more and the user is told.
    function test_barragesLeftCountDown() {
        var page = createPage()
        click(page, "msgModeButton")
        click(page, "modeRow1")
        var badge = Road.allNamed(page, "barrageBadge")[0]
        tryVerify(function() { return Road.shown(badge) })
        compare(Road.withText(badge, "剩余3条").length, 1)
        var field = null
        tryVerify(function() { return Road.settled(testCase, field = Road.visibleNamed(page, "inputEdit"), page) }, 20000)
        var lanes = [nobleLogicHandler.barrage1, nobleLogicHandler.barrage2]
        for (var left = 2; left >= 0; --left) {
            type(field, "hi" + left)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return lanes.some(function(l) { return l.playing && l.content === "hi" + left }) })
            compare(nobleLogicHandler.barrageAmount, "剩余" + left + "条")
            compare(Road.withText(badge, "剩余" + left + "条").length, 1)
            lanes.forEach(function(l) { l.playing = false })
            // The room logic reports the message sent (the field empties).
            RoomInputAreaQmlModel.sigMsgSended()
        }
        compare(toasts.count, 0)
        type(field, "more")
        keyClick(Qt.Key_Return)
        compare(fakeCallLog.lastArgs("RoomInputAreaQmlModel", "sendMsg"), ["more"])
        verify(lanes.every(function(l) { return !l.playing }))
        compare(nobleLogicHandler.barrageAmount, "剩余0条")
        compare(toasts.count, 1)
    }

    function test_lockedNobleEmojiOpensTheNoblePopup() {
        var page = createPage()
        click(page, "emojiButton")
        var bar = Road.allNamed(page, "emojiBar")[0]
        tryCompare(bar, "opened", true)
        // The locked noble emoji (unlock type 5) is on one of the tab pages:
        // the user turns to it. Each page slides in and builds its cells, so
        // the pages are turned again until the cell shows on one.
        var noble = null
        tryVerify(function() {
            for (var tab = 1; tab < emojiTabModel.count && !noble; ++tab) {
                bar.stackCurrentIndex = tab
                wait(400)
                var cells = Road.allWhere(bar.contentItem, function(o) {
                    return o.proUnlockType === 5 && Road.shown(o) && o.mapToItem(bar.contentItem, 0, 0).x >= 0
                           && o.mapToItem(bar.contentItem, 0, 0).x < bar.width
                })
                noble = cells.length > 0 ? cells[0] : null
            }
            return noble !== null
        }, 30000, "no noble emoji shown")
        tryVerify(function() { return Road.settled(testCase, noble, page) }, 20000)
        mouseClick(noble)
        compare(fakeCallLog.lastArgs("nobleLogicHandler.noblePopup", "requestPopup"), [4])
        compare(nobleLogicHandler.noblePopup.visible, true)
        var popup = Road.allNamed(page, "nobleButton")[0]
        verify(popup !== null)
        var window = Road.allWhere(page, function(o) { return o.isOverdue !== undefined && o.visibility !== undefined })[0]
        tryCompare(window, "visible", true)
        // Opening the rank: the user holds it and the noble emojis open.
        nobleLogicHandler.isNoble = false
        mouseClick(popup)
        compare(fakeCallLog.countOf("nobleLogicHandler.noblePopup", "onBtnClicked"), 1)
        compare(nobleLogicHandler.isNoble, true)
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], "开通贵族成功")
        // The noble emoji (unlock type 5) opens.
        compare(buys.count, 1)
        compare(Number(buys.signalArguments[0][0]), 16)
        window.close()
    }

    // "续费贵族" on a rank run out renews it: the pop-up no longer offers a
    // renewal.
    function test_noblePopupRenews() {
        var page = createPage()
        nobleLogicHandler.noblePopup.overdue = true
        nobleLogicHandler.noblePopup.requestPopup(4)
        var window = Road.allWhere(page, function(o) { return o.isOverdue !== undefined && o.visibility !== undefined })[0]
        tryCompare(window, "visible", true)
        var button = Road.allNamed(page, "nobleButton")[0]
        tryVerify(function() { return Road.settled(testCase, button, window.contentItem) }, 20000)
        verify(Road.withText(button, "续费贵族").length > 0)
        mouseClick(button)
        compare(nobleLogicHandler.noblePopup.overdue, false)
        compare(toasts.signalArguments[0][0], "续费贵族成功")
        verify(Road.withText(button, "开通贵族").length > 0)
        window.close()
    }

    function test_guardMedalChoice() {
        var page = createPage()
        HvlChatroomQmlModel.isRadio = true
        click(page, "entryMouse")
        var form = Road.allNamed(page, "selectForm")[0]
        tryCompare(form, "visible", true)
        // The entry shows the medal whose card is checked.
        var list = guardLogicHandler.guardTagList
        var worn = -1
        for (var i = 0; i < list.count; ++i) {
            if (list.get(i).isUsing)
                worn = i
        }
        verify(worn >= 0)
        compare(Road.allNamed(page, "wornTag")[0].guardName, list.get(worn).tagModel.customizedName)
        compare(Road.allNamed(page, "wornTag")[0].level, list.get(worn).tagModel.level)
        tryVerify(function() { return Road.allNamed(form, "medalCard" + worn)[0].checked })
        var card = null
        tryVerify(function() { return Road.settled(testCase, card = Road.visibleNamed(form, "medalCard2"), form) }, 20000)
        mouseClick(card)
        compare(fakeCallLog.lastArgs("guardLogicHandler.guardTagList", "requestSelGuardTag"), ["1003"])
        compare(guardLogicHandler.currentTag.customizedName, "清辉")
        compare(Road.allNamed(page, "wornTag")[0].guardName, "清辉")
        // Wearing none.
        mouseClick(Road.visibleNamed(form, "noSelCard"))
        compare(guardLogicHandler.guardTagShowState, 2)
        verify(Road.shown(Road.allNamed(page, "notWorn")[0]))
        form.close()
    }

    // "Ta的守护团" opens the host's guard group: its size as the entry says
    // and its guards, the user among them.
    function test_guardGroupOpens() {
        var page = createPage()
        click(page, "guardRankEntry")
        compare(fakeCallLog.countOf("guardRankEntry", "openGuardRank"), 1)
        var group = hostAnswers.window("GuardRankWindow")
        verify(group !== null)
        tryCompare(group, "visible", true)
        compare(group.title, "Ta的守护团")
        compare(Road.allNamed(group.contentItem, "guardCount")[0].text, guardRankEntry.guardDesc + " 位守护")
        var names = Road.allNamed(group.contentItem, "guardName").map(function(label) { return label.text })
        verify(names.length > 1, names)
        verify(names.indexOf(mainView.userName) >= 0, names)
        compare(toasts.count, 0)
        group.close()
    }

    function test_decorationsAreWorn() {
        var page = createPage()
        click(page, "pendantButton")
        var list = Road.windowsTitled(page, "我的装扮")[0]
        verify(list !== undefined)
        tryCompare(list, "visible", true)
        var row = null
        tryVerify(function() { return (row = Road.visibleNamed(list.contentItem, "row1")) !== null })
        var button = Road.allNamed(row, "actionButton")[0]
        tryVerify(function() { return Road.settled(testCase, button, list.contentItem) }, 20000)
        compare(button.text, "      佩戴      ")
        mouseClick(button)
        compare(fakeCallLog.lastArgs("userDecorateModel", "usePendant"), ["p1002"])
        compare(userDecorateModel.get(1).userUseStatus, 1)
        list.close()
    }
}
