import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"
import "Road.js" as Road

// The gift roads: the input row's gift button opens the gift box; a gift of
// a series shows the series beside it, the blind box its shelf; a sent gift
// runs the combo card, which counts a gift sent again; a gift with an effect
// plays the full-area effect with the sender's and the receiver's names; a
// sent gift unlocks the emojis that any gift unlocks, once.
TestCase {
    id: testCase

    name: "GiftRoads"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: pageComponent

        HvlChatRoom {
        }
    }

    function init() {
        fakeCallLog.clear()
        mainView.chatRoomVisible = true
        GiftCountModel.playing = false
        giftEffectModel.giftUrl = ""
        giftEffectModel.fromName = ""
    }

    function openGiftBox() {
        var page = createTemporaryObject(pageComponent, testCase.parent)
        tryVerify(function() { return Road.inputRowReady(page) }, 20000, "the input row")
        var button = null
        tryVerify(function() { return Road.settled(testCase, button = Road.visibleNamed(page, "giftButton"), page) }, 20000)
        mouseClick(button)
        compare(fakeCallLog.countOf("RoomInputAreaQmlModel", "onGiftClicked"), 1)
        var box = hostAnswers.window("GiftBoxWindow")
        verify(box !== null)
        tryCompare(box, "visible", true)
        return { page: page, box: box }
    }

    function gift(box, index) {
        return Road.allNamed(box.contentItem, "gift" + index)[0]
    }

    function test_popupsBesideTheGifts_data() {
        return [
            { tag: "series", gift: 1, popup: "qrc:/qml/ChatRoom/GiftBox/SerialGiftPopup.qml" },
            { tag: "blind box", gift: 2, popup: "qrc:/qml/ChatRoom/GiftBox/BlindGiftBox.qml" },
            { tag: "plain gift", gift: 0, popup: "" }
        ]
    }

    function test_popupsBesideTheGifts(data) {
        var opened = openGiftBox()
        mouseClick(gift(opened.box, data.gift))
        var loader = Road.allNamed(opened.box.contentItem, "popupLoader")[0]
        compare(String(loader.source), data.popup)
        if (data.popup !== "") {
            tryCompare(loader, "status", Loader.Ready, 20000)
            verify(loader.item.width > 0)
        }
        opened.box.close()
    }

    function test_sentGiftRunsTheCombo() {
        var opened = openGiftBox()
        var card = Road.allNamed(opened.page, "giftview")[0]
        verify(!Road.shown(card))
        var rewards = rewardMsgModel.rowCount()
        mouseClick(gift(opened.box, 0))
        var send = Road.allNamed(opened.box.contentItem, "sendGift")[0]
        mouseClick(send)
        tryVerify(function() { return Road.shown(card) })
        compare(Road.allNamed(card, "fromNickName")[0].text, mainView.userName)
        compare(GiftCountModel.comboNum, 1)
        // The reward feed tells of it, every word in a colour of its own:
        // the row lends none, and the room's panels are dark.
        compare(rewardMsgModel.rowCount(), rewards + 1)
        var told = null
        tryVerify(function() {
            var rows = Road.allNamed(opened.page, "giftText").filter(function(t) {
                return t.text.indexOf(mainView.userName) < 0 && t.text.indexOf("星星") >= 0
            })
            told = rows.length > 0 ? rows[rows.length - 1] : null
            return told !== null
        })
        compare(told.text.replace(/<font color="#[0-9A-Fa-f]+">[^<]*<\/font>/g, "").trim(), "")
        mouseClick(send)
        compare(GiftCountModel.comboNum, 2)
        // The card leaves when no gift follows, and the room logic hears of it.
        tryVerify(function() { return !Road.shown(card) }, 20000)
        compare(fakeCallLog.countOf("GiftCountModel", "onOutAnimationFinished"), 1)
        opened.box.close()
    }

    // A gift sent while the card fades out is no combo of the leaving card:
    // a new card comes in at full strength and stays.
    function test_aGiftWhileTheCardLeavesStartsANewCard() {
        var opened = openGiftBox()
        var card = Road.allNamed(opened.page, "giftview")[0]
        mouseClick(gift(opened.box, 0))
        var send = Road.allNamed(opened.box.contentItem, "sendGift")[0]
        mouseClick(send)
        mouseClick(send)
        compare(GiftCountModel.comboNum, 2)
        tryVerify(function() { return opened.box.comboLeaving }, 8000, "the card leaves")
        mouseClick(send)
        compare(GiftCountModel.comboNum, 1)
        tryCompare(card, "opacity", 1)
        verify(Road.shown(card))
        compare(fakeCallLog.countOf("GiftCountModel", "onOutAnimationFinished"), 0)
        verify(GiftCountModel.playing)
        opened.box.close()
    }

    function test_giftWithAnEffectPlaysIt() {
        var opened = openGiftBox()
        mouseClick(gift(opened.box, 3))
        mouseClick(Road.allNamed(opened.box.contentItem, "sendGift")[0])
        var from = Road.allNamed(opened.page, "fromName")[0]
        tryVerify(function() { return Road.shown(from) })
        compare(from.text, mainView.userName)
        compare(Road.allNamed(opened.page, "toName")[0].text, templateModel.seatModels[0].seatNick)
        tryVerify(function() { return fakeCallLog.countOf("giftEffectModel", "playFinished") === 1 })
        opened.box.close()
    }

    SignalSpy {
        id: unlocked
        target: emojiModel
        signalName: "sigBuySuccess"
    }

    // Whether the emoji panel's row of that emoji is unlocked (roles from
    // the first: id, ..., isActive the sixth).
    function emojiActive(id) {
        for (var tab = 0; tab < emojisItemModel.rowCount(); ++tab) {
            var list = emojisItemModel.data(emojisItemModel.index(tab, 0), Qt.UserRole + 1)
            for (var row = 0; row < list.rowCount(); ++row) {
                if (list.data(list.index(row, 0), Qt.UserRole + 1) === id)
                    return list.data(list.index(row, 0), Qt.UserRole + 6)
            }
        }
        return undefined
    }

    function test_sentGiftUnlocksEmojis() {
        var opened = openGiftBox()
        unlocked.clear()
        var before = emojiActive(11)
        mouseClick(gift(opened.box, 0))
        var send = Road.allNamed(opened.box.contentItem, "sendGift")[0]
        mouseClick(send)
        compare(emojiActive(11), true)
        if (!before) {
            compare(unlocked.count, 1)
            compare(unlocked.signalArguments[0][0], 11)
        }
        // Only the emojis that a gift unlocks.
        compare(emojiActive(15), false)
        // Unlocked for good: the next gift unlocks nothing more.
        var told = unlocked.count
        mouseClick(send)
        compare(unlocked.count, told)
        opened.box.close()
    }
}
