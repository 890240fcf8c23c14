import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/RightArea"

// The input row: its limits, send keys, mentions, mute, buttons, emoji panel
// rules and the draw-and-guess windows it switches.
TestCase {
    id: testCase

    name: "InputRow"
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

    function init() {
        fakeCallLog.clear()
        nobleLogicHandler.mode = 0
        nobleLogicHandler.showRedPoint = true
        RoomMsgAreaQmlModel.allUserSilent = false
        RoomMsgAreaQmlModel.hasPermission = false
        vuradirLogicHandler.ffCurHostIsAtRoom = true
        RoomInputAreaQmlModel.isPersonalRoom = false
        RoomInputAreaQmlModel.isNewYear = false
        RoomInputAreaQmlModel.showGameBox = false
        RoomInputAreaQmlModel.pendantBubbleShow = true
        RoomInputAreaQmlModel.giftRedpointType = 0
        RoomInputAreaQmlModel.giftRedDesc = ""
        RoomTitileBarQmlModel.isPremadeMode = false
        HvlChatroomQmlModel.isRadio = false
        emojiModel.insertEnabled = false
        emojiModel.eraseEnabled = false
    }

    function createBand() {
        var host = createTemporaryObject(bandHost, testCase.parent)
        verify(host !== null)
        return host.band
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function repeat(character, count) {
        return new Array(count + 1).join(character)
    }

    function focusedEdit(band, text, cursor) {
        var edit = child(band, "inputEdit")
        edit.text = text
        edit.cursorPosition = cursor === undefined ? text.length : cursor
        edit.forceActiveFocus()
        verify(edit.activeFocus)
        return edit
    }

    function sends() {
        return fakeCallLog.callsOf("RoomInputAreaQmlModel", "sendMsg").map(function(c) { return c.args[0] })
    }

    // --- limits ---

    function test_limit_data() {
        var digits = "0123456789"
        var fifty = repeat(digits, 5)
        return [
            { tag: "the 201st typed character is dropped", mode: 0, text: repeat("a", 200), cursor: 200,
              type: "b", expected: repeat("a", 200), expectedCursor: 200 },
            { tag: "the 200th typed character stays", mode: 0, text: repeat("a", 199), cursor: 199,
              type: "b", expected: repeat("a", 199) + "b", expectedCursor: 200 },
            { tag: "a paste into 195 keeps its first 5", mode: 0, text: repeat("a", 195), cursor: 195,
              paste: digits, expected: repeat("a", 195) + "01234", expectedCursor: 200 },
            { tag: "a paste in the middle keeps the text behind the cursor", mode: 0, text: repeat("a", 195),
              cursor: 100, paste: digits, expected: repeat("a", 100) + "01234" + repeat("a", 95),
              expectedCursor: 105 },
            { tag: "the 31st character of a barrage is dropped", mode: 1, text: repeat("a", 30), cursor: 30,
              type: "b", expected: repeat("a", 30), expectedCursor: 30 },
            { tag: "switching to barrage keeps the first 30 (cursor at the end)", mode: 0, text: fifty,
              cursor: 50, switchTo: 1, expected: fifty.substring(0, 30), expectedCursor: 30 },
            { tag: "switching to barrage cuts before the cursor", mode: 0, text: fifty, cursor: 40,
              switchTo: 1, expected: fifty.substring(0, 20) + fifty.substring(40), expectedCursor: 20 },
            { tag: "switching to barrage with the cursor near the start keeps the first 30", mode: 0,
              text: fifty, cursor: 5, switchTo: 1, expected: fifty.substring(0, 30), expectedCursor: 5 },
            { tag: "switching back to normal speech cuts nothing", mode: 1, text: repeat("a", 30), cursor: 30,
              switchTo: 0, expected: repeat("a", 30), expectedCursor: 30 }
        ]
    }

    function test_limit(data) {
        nobleLogicHandler.mode = data.mode
        var band = createBand()
        var edit = focusedEdit(band, data.text, data.cursor)
        if (data.type)
            keyClick(data.type)
        if (data.paste)
            edit.insert(edit.cursorPosition, data.paste)
        if (data.switchTo !== undefined)
            nobleLogicHandler.mode = data.switchTo
        compare(edit.text, data.expected)
        compare(edit.cursorPosition, data.expectedCursor)
        compare(band.maxLength, nobleLogicHandler.mode === 0 ? 200 : 30)
    }

    // --- send keys ---

    function test_keys_data() {
        return [
            { tag: "Enter sends", key: Qt.Key_Enter, modifiers: Qt.NoModifier, sent: ["hello"], text: "hello" },
            { tag: "Return sends", key: Qt.Key_Return, modifiers: Qt.NoModifier, sent: ["hello"], text: "hello" },
            { tag: "Shift+Enter sends", key: Qt.Key_Return, modifiers: Qt.ShiftModifier, sent: ["hello"],
              text: "hello" },
            { tag: "Ctrl+Shift+Enter sends", key: Qt.Key_Return, modifiers: Qt.ControlModifier | Qt.ShiftModifier,
              sent: ["hello"], text: "hello" },
            { tag: "Ctrl+Return breaks the line at the cursor", key: Qt.Key_Return, modifiers: Qt.ControlModifier,
              cursor: 3, sent: [], text: "hel\nlo", expectedCursor: 4 },
            { tag: "Ctrl+Enter of the keypad breaks the line too", key: Qt.Key_Enter,
              modifiers: Qt.ControlModifier | Qt.KeypadModifier, sent: [], text: "hello\n", expectedCursor: 6 },
            { tag: "Ctrl+Enter at the limit does nothing", key: Qt.Key_Return, modifiers: Qt.ControlModifier,
              initial: repeat("a", 200), sent: [], text: repeat("a", 200), expectedCursor: 200 },
            { tag: "Enter on an empty field still sends", key: Qt.Key_Return, modifiers: Qt.NoModifier,
              initial: "", sent: [""], text: "" }
        ]
    }

    function test_keys(data) {
        var band = createBand()
        var initial = data.initial !== undefined ? data.initial : "hello"
        var edit = focusedEdit(band, initial, data.cursor)
        keyClick(data.key, data.modifiers)
        compare(sends(), data.sent)
        // The field empties only when the room logic reports the message sent.
        compare(edit.text, data.text)
        if (data.expectedCursor !== undefined)
            compare(edit.cursorPosition, data.expectedCursor)
    }

    function test_sentMessageEmptiesTheField() {
        var band = createBand()
        var edit = focusedEdit(band, "hello")
        RoomInputAreaQmlModel.sigMsgSended()
        compare(edit.text, "")
        compare(child(band, "placeholder").visible, false)
        edit.focus = false
        compare(child(band, "placeholder").visible, true)
    }

    function test_sendButton() {
        var band = createBand()
        var button = child(band, "sendButton")
        compare(button.enabled, false)
        focusedEdit(band, "hi there")
        compare(button.enabled, true)
        mouseClick(button)
        compare(sends(), ["hi there"])
    }

    function test_losingFocusMovesTheCursorToTheEnd() {
        var band = createBand()
        var edit = focusedEdit(band, "hello world", 2)
        child(band, "sendButton").forceActiveFocus()
        compare(edit.cursorPosition, 11)
    }

    // --- mentions ---

    function test_atAsksForTheList_data() {
        return [
            { tag: "at the end", text: "hi ", cursor: 3, type: "@", asks: 1 },
            { tag: "in the middle of a word", text: "abcd", cursor: 2, type: "@", asks: 1 },
            { tag: "another character", text: "abcd", cursor: 2, type: "x", asks: 0 },
            { tag: "deleting back to an @", text: "hi @x", cursor: 5, type: Qt.Key_Backspace, asks: 1 }
        ]
    }

    function test_atAsksForTheList(data) {
        var band = createBand()
        focusedEdit(band, data.text, data.cursor)
        fakeCallLog.clear()
        keyClick(data.type)
        compare(fakeCallLog.countOf("atListQMLModel", "reqAtList"), data.asks)
    }

    function test_listPlacement_data() {
        return [
            { tag: "3 rows", size: 3, above: 200 },
            { tag: "5 rows", size: 5, above: 328 },
            { tag: "9 rows", size: 9, above: 360 }
        ]
    }

    function test_listPlacement(data) {
        var band = createBand()
        var edit = focusedEdit(band, "hi @")
        var list = child(band, "atList")
        atListQMLModel.sigListReply(data.size)
        tryCompare(list, "visible", true)
        var caret = edit.mapToGlobal(edit.cursorRectangle.x, edit.cursorRectangle.y)
        fuzzyCompare(list.x, caret.x, 1)
        fuzzyCompare(list.y, caret.y - data.above, 1)
        list.close()
    }

    function test_listCloses_data() {
        return [
            { tag: "another key", act: function(band) { keyClick("x") } },
            { tag: "a click in the main window", act: function(band) { mainWindow.sigWindowClick() } },
            { tag: "Enter", act: function(band) { keyClick(Qt.Key_Return) } }
        ]
    }

    function test_listCloses(data) {
        var band = createBand()
        focusedEdit(band, "hi @")
        var list = child(band, "atList")
        atListQMLModel.sigListReply(3)
        tryCompare(list, "visible", true)
        data.act(band)
        compare(list.visible, false)
    }

    function test_pickingARowInsertsTheName() {
        var band = createBand()
        var edit = focusedEdit(band, "hi @ there", 4)
        var list = child(band, "atList")
        atListQMLModel.sigListReply(3)
        tryCompare(list, "visible", true)
        var rows = child(list.contentItem, "atRows")
        rows.forceLayout()
        compare(rows.height, 3 * 64)
        compare(list.height, 3 * 64 + 8)
        var row = findChild(rows.itemAtIndex(1), "atRow")
        verify(row !== null)
        mouseClick(row)
        compare(list.visible, false)
        compare(edit.text, "hi @星星不眨眼  there")
        compare(edit.cursorPosition, 4 + "星星不眨眼".length + 1)
    }

    function test_mentionFromElsewhere() {
        var band = createBand()
        var edit = child(band, "inputEdit")
        edit.text = "好听 "
        edit.cursorPosition = 3
        RoomInputAreaQmlModel.sigAtUser("夜听主播")
        compare(edit.text, "好听 @夜听主播 ")
        compare(edit.cursorPosition, 3 + "夜听主播".length + 2)
        verify(edit.activeFocus)
    }

    // --- mute and the host's presence ---

    function test_mute_data() {
        return [
            { tag: "room muted", silent: true, permission: false, muted: true },
            { tag: "room muted, user manages it", silent: true, permission: true, muted: false },
            { tag: "room open", silent: false, permission: false, muted: false }
        ]
    }

    function test_mute(data) {
        RoomMsgAreaQmlModel.allUserSilent = data.silent
        RoomMsgAreaQmlModel.hasPermission = data.permission
        RoomInputAreaQmlModel.showGameBox = true
        var band = createBand()
        child(band, "inputEdit").text = "hello"
        compare(band.userSilent, data.muted)
        compare(child(band, "inputEdit").enabled, !data.muted)
        compare(child(band, "quickReplyButton").enabled, !data.muted)
        compare(child(band, "emojiButton").enabled, !data.muted)
        compare(child(band, "sendButton").enabled, !data.muted)
        compare(child(band, "silentText").visible, data.muted)
        compare(child(band, "sendHint").visible, !data.muted)
        child(band, "inputEdit").text = ""
        compare(child(band, "placeholder").visible, !data.muted)
        // These stay usable while muted.
        compare(child(band, "msgModeButton").enabled, true)
        compare(child(band, "giftButton").enabled, true)
        compare(child(band, "redPacketButton").enabled, true)
        compare(child(band, "gameButton").enabled, true)
        compare(child(band, "pendantButton").enabled, true)
    }

    function test_hostAway() {
        vuradirLogicHandler.ffCurHostIsAtRoom = false
        RoomInputAreaQmlModel.giftRedpointType = 1
        var band = createBand()
        compare(child(band, "inputEdit").enabled, false)
        compare(child(band, "msgModeButton").enabled, false)
        compare(child(band, "quickReplyButton").enabled, false)
        compare(child(band, "emojiButton").enabled, false)
        compare(child(band, "giftButton").enabled, false)
        verify(Qt.colorEqual(child(band, "giftRedPoint").color, "#80F35542"))
        vuradirLogicHandler.ffCurHostIsAtRoom = true
        verify(Qt.colorEqual(child(band, "giftRedPoint").color, "#FFF35542"))
    }

    // --- buttons ---

    function test_buttonCalls_data() {
        return [
            { tag: "quick reply", button: "quickReplyButton", method: "onQuickRepClicked" },
            { tag: "red packet", button: "redPacketButton", method: "onRedPacketClicked" },
            { tag: "gift", button: "giftButton", method: "onGiftClicked" },
            { tag: "games", button: "gameButton", method: "onGameBoxClicked" },
            { tag: "pendants", button: "pendantButton", method: "onPendantClicked" }
        ]
    }

    function test_buttonCalls(data) {
        RoomInputAreaQmlModel.showGameBox = true
        var band = createBand()
        mouseClick(child(band, data.button))
        compare(fakeCallLog.countOf("RoomInputAreaQmlModel", data.method), 1)
    }

    function test_shownButtons_data() {
        return [
            { tag: "ordinary room", personal: false, gameBox: true, premade: false, redPacket: true, game: true },
            { tag: "personal room", personal: true, gameBox: true, premade: false, redPacket: false, game: true },
            { tag: "no game box", personal: false, gameBox: false, premade: false, redPacket: true, game: false },
            { tag: "premade mode", personal: false, gameBox: true, premade: true, redPacket: true, game: false }
        ]
    }

    function test_shownButtons(data) {
        RoomInputAreaQmlModel.isPersonalRoom = data.personal
        RoomInputAreaQmlModel.showGameBox = data.gameBox
        RoomTitileBarQmlModel.isPremadeMode = data.premade
        var band = createBand()
        compare(child(band, "redPacketButton").visible, data.redPacket)
        compare(child(band, "gameButton").visible, data.game)
    }

    function test_messageMode_data() {
        return [
            { tag: "normal speech", mode: 0, placeholder: "说点什么吧～", badge: false,
              picture: "qrc:/resource/chatroom/noble/msg_Normal.png" },
            { tag: "barrage", mode: 1, placeholder: "发条贵族弹幕呗，限30字~", badge: true,
              picture: "qrc:/resource/chatroom/noble/noble_msg_Normal.png" }
        ]
    }

    function test_messageMode(data) {
        nobleLogicHandler.mode = data.mode
        var band = createBand()
        compare(child(band, "placeholder").text, data.placeholder)
        compare(child(band, "barrageBadge").visible, data.badge)
        var button = child(band, "msgModeButton")
        compare(button.backImageNormal, data.picture)
        compare(child(band, "modeRedPoint").visible, true)
        mouseClick(button)
        compare(nobleLogicHandler.showRedPoint, false)
        compare(child(band, "modeRedPoint").visible, false)
        var menu = child(band, "selectMsgMode")
        compare(menu.opened, true)
        compare(menu.y, -menu.height - 4)
        menu.close()
    }

    function test_giftMarks_data() {
        return [
            { tag: "nothing", type: 0, desc: "新礼物", dot: false, tip: false },
            { tag: "red dot", type: 1, desc: "新礼物", dot: true, tip: false },
            { tag: "tip 2", type: 2, desc: "新礼物", dot: false, tip: true },
            { tag: "tip 3", type: 3, desc: "新礼物", dot: false, tip: true },
            { tag: "tip without text", type: 2, desc: "", dot: false, tip: false }
        ]
    }

    function test_giftMarks(data) {
        RoomInputAreaQmlModel.giftRedpointType = data.type
        RoomInputAreaQmlModel.giftRedDesc = data.desc
        var band = createBand()
        compare(child(band, "giftRedPoint").visible, data.dot)
        var tip = child(band, "giftTip")
        compare(tip.visible, data.tip)
        var button = child(band, "giftButton")
        var buttons = child(band, "buttons")
        compare(tip.x, buttons.x + button.x - tip.width + 39)
        compare(tip.y, buttons.y + button.y - 29)
        // The pendant tip gives way to the gift tip's types.
        compare(child(band, "pendantTip").visible, data.type !== 2 && data.type !== 3)
    }

    function test_pendantTip() {
        var band = createBand()
        var tip = child(band, "pendantTip")
        compare(tip.visible, true)
        mouseClick(findChild(tip, "closeButton"))
        compare(tip.visible, false)
        compare(fakeCallLog.countOf("RoomInputAreaQmlModel", "onPendantClicked"), 1)
        // It hides itself (the fake only records), and follows the model
        // again once the model hides and shows it again.
        RoomInputAreaQmlModel.pendantBubbleShow = false
        RoomInputAreaQmlModel.pendantBubbleShow = true
        compare(tip.visible, true)
        mouseClick(child(band, "pendantButton"))
        compare(tip.visible, false)
        compare(fakeCallLog.countOf("RoomInputAreaQmlModel", "onPendantClicked"), 2)
    }

    function test_guardEntryInRadioRooms() {
        var band = createBand()
        var loader = child(band, "guardEntry")
        compare(String(loader.source), "")
        HvlChatroomQmlModel.isRadio = true
        compare(String(loader.source), "qrc:/qml/ChatRoom/Guard/GuardTagEntry.qml")
        tryCompare(loader, "status", Loader.Ready, 20000)
        tryVerify(function() { return loader.width > 0 && loader.item.width === loader.width })
    }

    function test_fillerFocusesTheField() {
        var band = createBand()
        var edit = child(band, "inputEdit")
        verify(!edit.activeFocus)
        mouseClick(child(band, "focusFiller"))
        verify(edit.activeFocus)
    }

    // --- emoji panel ---

    function openPanel(band) {
        mouseClick(child(band, "emojiButton"))
        var panel = band.emojiBar
        tryCompare(panel, "opened", true)
        return panel
    }

    function test_emojiPanelPlacement() {
        var band = createBand()
        var panel = openPanel(band)
        var button = child(band, "emojiButton")
        compare(panel.x, (button.width - panel.width) / 2)
        compare(panel.y, -panel.height - 4)
        panel.close()
    }

    function test_windowClick_data() {
        return [
            { tag: "outside edit mode the panel closes", edit: false, dialog: false, open: false, toast: 0,
              clears: 1 },
            { tag: "in edit mode the user is told", edit: true, dialog: false, open: true, toast: 1, clears: 0 },
            { tag: "in edit mode with a pending confirmation nothing happens", edit: true, dialog: true,
              open: true, toast: 0, clears: 0 }
        ]
    }

    function test_windowClick(data) {
        var band = createBand()
        var panel = openPanel(band)
        panel.manager_emoji = data.edit
        panel.dialogShowing = data.dialog
        fakeCallLog.clear()
        mainWindow.sigWindowClick()
        tryCompare(panel, "opened", data.open)
        compare(fakeCallLog.countOf("emojiModel", "showToast"), data.toast)
        if (data.toast)
            compare(fakeCallLog.lastArgs("emojiModel", "showToast"), ["请先退出编辑状态后可关闭表情面板"])
        compare(fakeCallLog.countOf("emojiModel", "clearLikeEdit"), data.clears)
        compare(panel.manager_emoji, data.edit)
        panel.close()
    }

    function test_windowClickWhileThePanelIsClosed() {
        var band = createBand()
        var panel = openPanel(band)
        panel.manager_emoji = true
        emojiModel.sigEmojiClose()
        tryCompare(panel, "visible", false)
        fakeCallLog.clear()
        mainWindow.sigWindowClick()
        // Edit mode outlives the panel, but nobody is told to leave it
        // before closing a panel that is not open.
        compare(fakeCallLog.countOf("emojiModel", "showToast"), 0)
        compare(panel.manager_emoji, true)
    }

    function test_editButtons_data() {
        return [
            { tag: "remove on the first page, allowed", page: 0, enabled: true, button: "removeLikeButton",
              add: 0, calls: 1 },
            { tag: "remove on the first page, nothing checked", page: 0, enabled: false,
              button: "removeLikeButton", add: 0, calls: 0 },
            { tag: "add on a tab page, allowed", page: 1, enabled: true, button: "addLikeButton", add: 1,
              calls: 1 },
            { tag: "add on a tab page, nothing checked", page: 1, enabled: false, button: "addLikeButton",
              add: 1, calls: 0 }
        ]
    }

    function test_editButtons(data) {
        emojiModel.insertEnabled = data.enabled
        emojiModel.eraseEnabled = data.enabled
        var band = createBand()
        var panel = openPanel(band)
        child(panel.contentItem, "emojiTab").selectTabIndex(data.page, "默认")
        compare(panel.stackCurrentIndex, data.page)
        compare(child(panel.contentItem, "manageButton").visible, true)
        mouseClick(child(panel.contentItem, "manageButton"))
        compare(panel.manager_emoji, true)
        var button = child(panel.contentItem, data.button)
        compare(button.visible, true)
        button.parent.forceLayout()
        compare(button.textColorNormal, data.enabled ? "#FF16AEF0" : "#FF46474B")
        mouseClick(button)
        compare(fakeCallLog.countOf("emojiModel", "addOrMoveLikes"), data.calls)
        if (data.calls)
            compare(fakeCallLog.lastArgs("emojiModel", "addOrMoveLikes"), [data.add])
        compare(panel.dialogShowing, data.calls === 1)
        // The model's answers.
        emojiModel.sigCancelLikeFaild()
        compare(panel.dialogShowing, false)
        compare(panel.manager_emoji, true)
        emojiModel.sigCancelLikeSuccess()
        compare(panel.manager_emoji, false)
        panel.close()
    }

    function test_quitEditMode() {
        var band = createBand()
        var panel = openPanel(band)
        panel.manager_emoji = true
        mouseClick(child(panel.contentItem, "quitEditButton"))
        compare(panel.manager_emoji, false)
        compare(fakeCallLog.countOf("emojiModel", "clearLikeEdit"), 1)
        panel.close()
    }

    function test_panelClosing_data() {
        return [
            { tag: "the model closes it", act: function() { emojiModel.sigEmojiClose() } },
            { tag: "a room update closes it", act: function() { mainView.roomUpdate() } }
        ]
    }

    function test_panelClosing(data) {
        var band = createBand()
        var panel = openPanel(band)
        panel.manager_emoji = true
        fakeCallLog.clear()
        data.act()
        tryCompare(panel, "visible", false)
        compare(fakeCallLog.countOf("emojiModel", "getEmojiBox"), 1)
        // Edit mode survives the panel's closing.
        compare(panel.manager_emoji, true)
    }

    function test_openOnATab() {
        var band = createBand()
        var panel = band.emojiBar
        emojiTabModel.sigShowEmojiView(1, "收藏")
        tryCompare(panel, "opened", true)
        compare(panel.stackCurrentIndex, 1)
        compare(child(panel.contentItem, "tabName").text, "收藏")
        compare(child(panel.contentItem, "tabName").visible, true)
        panel.close()
    }

    // --- draw-and-guess windows ---

    function test_guessPages_data() {
        return [
            { tag: "inviter", page: 0, shown: "gameInvitePre", closed: ["gameInvited", "gameBeInvited"] },
            { tag: "invitee", page: 1, shown: "gameBeInvited", closed: ["gameInvitePre", "gameBeInvited"] },
            { tag: "joined team", page: 2, shown: "gameInvited", closed: ["gameInvitePre"] },
            { tag: "the game", page: 3, shown: "gaming", closed: [] }
        ]
    }

    function test_guessPages(data) {
        RoomInputAreaQmlModel.showGameBox = true
        GuessModel.gameStep = 2
        GuessModel.gameInvotor = true
        var band = createBand()
        var windows = ["gameInvitePre", "gameBeInvited", "gameInvited", "gaming"]
        for (var i = 0; i < windows.length; ++i)
            child(band, windows[i]).visible = windows[i] !== data.shown
        var shown = child(band, data.shown)
        GuessModel.sigShowGuessPage(data.page)
        compare(shown.visible, true)
        for (var j = 0; j < data.closed.length; ++j) {
            if (data.closed[j] !== data.shown)
                compare(child(band, data.closed[j]).visible, false, data.closed[j])
        }
        if (data.page !== 3) {
            // The raise has the window recompute its size from its content.
            tryVerify(function() { return shown.height === shown.fittedHeight() })
            compare(shown.gameStep, 2)
            // The game window gives way to the invitation windows.
            compare(child(band, "gaming").visible, false)
        }
        if (data.page === 0)
            compare(shown.gameInvotor, true)
        if (data.page === 2)
            compare(shown.gameinvitor, true)
    }

    function test_guessPagesClose() {
        RoomInputAreaQmlModel.showGameBox = true
        var band = createBand()
        GuessModel.sigShowGuessPage(0)
        GuessModel.sigShowGuessPage(3)
        GuessModel.sigCloseGuessPage()
        compare(child(band, "gameInvitePre").visible, false)
        compare(child(band, "gameBeInvited").visible, false)
        compare(child(band, "gameInvited").visible, false)
        compare(child(band, "gaming").visible, true)
    }
}
