import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/PopupWindow"

// The room's tip pop-up and the views it is filled with by the models'
// signals, the festive offer and the couple invitation letter.
TestCase {
    id: testCase

    name: "TipPopups"
    when: windowShown
    width: 1280
    height: 708

    // Stands for the room page: the tip pop-up and the letter sit in the
    // room's content; the festive offer is loaded while its flag holds.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias tips: tips
            property alias letter: letter
            property alias newYear: newYear

            width: 1280
            height: 708

            Rectangle {
                id: innerChatroom

                anchors.fill: parent
                color: "#1D1D33"

                CPInviteLetterView {
                    id: letter
                }

                PopupLoader {
                    id: tips

                    anchors.centerIn: parent
                }
            }

            Loader {
                id: newYear

                width: 400
                height: 300
                anchors.centerIn: parent
                source: newYearModel.visible ? "qrc:/qml/ChatRoom/PopupWindow/NewYearPopup.qml" : ""
            }
        }
    }

    readonly property string views: "qrc:/qml/ChatRoom/PopupWindow/"
    readonly property int autoClose: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function init() {
        fakeCallLog.clear()
        windowTipsModel.explain = "快去和房间里的小伙伴们互动吧"
        windowTipsModel.tabId = 2
        newYearModel.visible = false
    }

    function createPage() {
        return createTemporaryObject(roomPage, testCase.parent)
    }

    function content(page) {
        return findChild(page.tips, "popupContent")
    }

    function showView(page, view) {
        if (view === "NewAvatar.qml")
            windowTipsModel.popupShow(1)
        else if (view === "ConverBlind.qml")
            windowTipsModel.popupShow(2)
        else if (view === "GetEmojiTip.qml")
            windowTipsModel.popupShow(3)
        else if (view === "UnlockTips.qml")
            emojiModel.popupShow()
        else
            templateModel.selectFmModel()
        tryCompare(page.tips, "opened", true)
        tryCompare(content(page), "status", Loader.Ready, 20000)
        return content(page).item
    }

    function test_signals_data() {
        return [
            { tag: "tip 1: prize", send: function() { windowTipsModel.popupShow(1) }, view: "NewAvatar.qml", modal: false },
            { tag: "tip 2: blind box", send: function() { windowTipsModel.popupShow(2) }, view: "ConverBlind.qml", modal: false },
            { tag: "tip 3: new emojis", send: function() { windowTipsModel.popupShow(3) }, view: "GetEmojiTip.qml", modal: false },
            { tag: "tip 4: nothing", send: function() { windowTipsModel.popupShow(4) }, view: "", modal: false },
            { tag: "tip 0: nothing", send: function() { windowTipsModel.popupShow(0) }, view: "", modal: false },
            { tag: "emoji unlock", send: function() { emojiModel.popupShow() }, view: "UnlockTips.qml", modal: false },
            { tag: "host mode", send: function() { templateModel.selectFmModel() }, view: "FMPlayTypeSelected.qml", modal: true }
        ]
    }

    function test_signals(data) {
        var page = createPage()
        var loader = content(page)
        compare(String(loader.source), views + "FMPlayTypeSelected.qml")
        compare(page.tips.visible, false)
        compare(page.tips.width, 400)
        compare(page.tips.height, 350)

        data.send()
        if (data.view === "") {
            wait(50)
            compare(page.tips.visible, false)
            compare(String(loader.source), views + "FMPlayTypeSelected.qml")
            return
        }
        tryCompare(page.tips, "opened", true)
        compare(String(loader.source), views + data.view)
        compare(page.tips.modal, data.modal)
        compare(page.tips.closePolicy, data.modal ? Popup.NoAutoClose : autoClose)
    }

    function test_sameViewOnlyReopens() {
        var page = createPage()
        var first = showView(page, "NewAvatar.qml")
        page.tips.close()
        tryCompare(page.tips, "visible", false)

        windowTipsModel.popupShow(1)
        tryCompare(page.tips, "opened", true)
        compare(content(page).item, first, "the prize view was created again")

        // Another view replaces it.
        windowTipsModel.popupShow(2)
        tryCompare(content(page), "status", Loader.Ready, 20000)
        verify(content(page).item !== first)
    }

    // Hiding the room page takes its tip away as a press outside does, also
    // a tip that opened while the page was going; the host-mode choice
    // waits for its confirmation.
    function test_pageHidden_data() {
        return [
            { tag: "prize", view: "NewAvatar.qml", stays: false },
            { tag: "new emojis", view: "GetEmojiTip.qml", stays: false },
            { tag: "emoji unlock", view: "UnlockTips.qml", stays: false },
            { tag: "host mode", view: "FMPlayTypeSelected.qml", stays: true }
        ]
    }

    function test_pageHidden(data) {
        var page = createPage()
        mainView.chatRoomVisible = true
        showView(page, data.view)
        mainView.chatRoomVisible = false
        if (data.stays)
            compare(page.tips.opened, true)
        else
            tryCompare(page.tips, "visible", false)
    }

    function test_hostModeConfirm_data() {
        return [
            { tag: "single host", choice: "singleChoice", frameX: 90, isDouble: false },
            { tag: "double host", choice: "doubleChoice", frameX: 247, isDouble: true }
        ]
    }

    function test_hostModeConfirm(data) {
        var page = createPage()
        var view = showView(page, "FMPlayTypeSelected.qml")
        compare(view.isDoubleFM, false)

        mouseClick(findChild(view, data.choice))
        compare(view.isDoubleFM, data.isDouble)
        compare(findChild(view, "choiceFrame").x, data.frameX)

        mouseClick(findChild(view, "confirmButton"))
        tryCompare(page.tips, "visible", false)
        compare(page.tips.modal, false)
        compare(page.tips.closePolicy, autoClose)
        compare(fakeCallLog.lastArgs("HvlChatroomQmlModel", "selectFMModel"), [data.isDouble])
        compare(view.isDoubleFM, false, "the next choice starts from single-host")

        // An ordinary tip afterwards closes on Escape.
        windowTipsModel.popupShow(1)
        tryCompare(page.tips, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(page.tips, "visible", false)
    }

    function test_blindBoxClosesBeforeExchange() {
        var page = createPage()
        var view = showView(page, "ConverBlind.qml")
        var openWhenAsked = null
        var watch = function(object, method) {
            if (object === "windowTipsModel" && method === "conversionBlind")
                openWhenAsked = page.tips.visible
        }
        fakeCallLog.called.connect(watch)
        mouseClick(findChild(view, "exchangeButton"))
        fakeCallLog.called.disconnect(watch)
        compare(fakeCallLog.countOf("windowTipsModel", "conversionBlind"), 1)
        compare(openWhenAsked, false, "the pop-up was still open when the exchange was asked for")
    }

    function test_tipButtons_data() {
        return [
            { tag: "new emojis: interact", view: "GetEmojiTip.qml", button: "actionButton",
              object: "emojiTabModel", method: "showEmojiView", args: [2] },
            { tag: "new emojis: cancel", view: "GetEmojiTip.qml", button: "cancelButton" },
            { tag: "unlock: get", view: "UnlockTips.qml", button: "actionButton",
              object: "emojiModel", method: "readyToGetEmoji", args: [] },
            { tag: "unlock: cancel", view: "UnlockTips.qml", button: "cancelButton" },
            { tag: "prize: close", view: "NewAvatar.qml", button: "closeButton" },
            { tag: "blind box: close", view: "ConverBlind.qml", button: "closeButton" }
        ]
    }

    function test_tipButtons(data) {
        var page = createPage()
        var view = showView(page, data.view)
        mouseClick(findChild(view, data.button))
        tryCompare(page.tips, "visible", false)
        if (data.object) {
            compare(fakeCallLog.lastArgs(data.object, data.method), data.args)
            compare(fakeCallLog.count, 1)
        } else {
            compare(fakeCallLog.count, 0, "closing asks nothing of the models")
        }
    }

    function test_emojiTipHeight_data() {
        return [
            { tag: "short explanation", explain: "快去互动吧", height: 227 },
            { tag: "explanation fills its width", explain: "快去和房间里的小伙伴们互动吧，新表情限时免费使用，送给你最喜欢的主播和朋友们", height: 247 }
        ]
    }

    function test_emojiTipHeight(data) {
        windowTipsModel.explain = data.explain
        var page = createPage()
        var view = showView(page, "GetEmojiTip.qml")
        compare(view.height, data.height)
        verify(findChild(view, "explain").width <= 344)
    }

    function test_newYear_data() {
        return [
            { tag: "dress up keeps the offer", button: "dressButton", called: 1, stays: true },
            { tag: "collect closes the offer", button: "getButton", called: 0, stays: false }
        ]
    }

    function test_newYear(data) {
        var page = createPage()
        newYearModel.visible = true
        tryCompare(page.newYear, "status", Loader.Ready, 20000)
        var offer = page.newYear.item
        tryCompare(offer, "opened", true)
        compare(offer.closePolicy, Popup.NoAutoClose)

        mouseClick(findChild(offer, data.button))
        compare(fakeCallLog.countOf("newYearModel", "immediateDress"), data.called)
        compare(newYearModel.visible, data.stays)
        if (data.stays)
            compare(offer.visible, true)
        else
            compare(page.newYear.item, null)
    }

    function test_letterClose_data() {
        return [
            { tag: "open the letter", close: function(letter) { mouseClick(findChild(letter, "openButton")) }, invited: 1 },
            { tag: "close button", close: function(letter) { mouseClick(findChild(letter, "closeButton")) }, invited: 0 },
            { tag: "room destroyed", close: function(letter) { mainView.chatRoomDestoryed() }, invited: 0 }
        ]
    }

    function test_letterClose(data) {
        var page = createPage()
        var letter = page.letter
        compare(letter.visible, false)
        cpInviteLetterView.newInviteLetter()
        compare(letter.visible, true)
        compare(letter.windowTitle, "邀请函")

        data.close(letter)
        compare(letter.visible, false)
        compare(fakeCallLog.countOf("cpInviteLetterView", "showInvite"), data.invited)
        compare(fakeCallLog.countOf("cpInviteLetterView", "showNextLetter"), 1)
    }
}
