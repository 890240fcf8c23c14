import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/GiftBox"

// The gift box's pop-ups: the host that loads the named pop-up, the gift
// series, and the blind-box shelf with its cards, records and status view.
TestCase {
    id: testCase

    name: "GiftBox"
    when: windowShown

    readonly property string serialUrl: "qrc:/qml/ChatRoom/GiftBox/SerialGiftPopup.qml"

    function card(extra) {
        var row = { albumImg: "qrc:/host/sample/live_stage.png", giftImg: "qrc:/host/sample/user_star.png",
                    giftName: "卡片", giftStory: "qrc:/host/sample/room_radio.png", giftRarity: 1, received: true,
                    canConversion: true, substanceBlind: false, covertSubstanceBlind: false,
                    covertSubstanceBlindUrl: "" }
        for (var key in extra)
            row[key] = extra[key]
        return row
    }

    function setCards(rows) {
        blindBoxModel.shelfModel.clear()
        for (var i = 0; i < rows.length; ++i)
            blindBoxModel.shelfModel.append(rows[i])
    }

    // count records, then the end row.
    function setRecords(count) {
        blindBoxModel.recordsModel.clear()
        for (var i = 0; i < count; ++i)
            blindBoxModel.recordsModel.append({ giftImg: "qrc:/host/sample/user_star.png", giftName: "礼物" + i,
                                                giftRarity: i === 0 ? 3 : 1, completeTime: "2026-12-1" + (i % 10) })
        blindBoxModel.recordsModel.append({ giftImg: "", giftName: "", giftRarity: 0, completeTime: "" })
    }

    function init() {
        fakeCallLog.clear()
        giftBox.popupModel.popupSource = serialUrl
        blindBoxModel.hasRecords = true
        blindBoxModel.isCollectAll = false
        blindBoxModel.currentCount = 2
        blindBoxModel.totalCount = 4
        blindBoxModel.buttonText = "去拆盲盒"
        blindBoxModel.statusText = "还没有拆过盲盒哦"
        setCards([card({ giftName: "第一张" }), card({ giftName: "第二张", canConversion: false })])
        setRecords(2)
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    // --- the pop-up host and the gift series ---

    Component {
        id: giftPopup
        GiftPopup {
        }
    }

    function test_hostLoadsTheNamedPopup_data() {
        return [
            { tag: "the gift series", source: serialUrl, width: 467, height: 72 },
            { tag: "the blind-box shelf", source: "qrc:/qml/ChatRoom/GiftBox/BlindGiftBox.qml", width: 280,
              height: 476 }
        ]
    }

    function test_hostLoadsTheNamedPopup(data) {
        giftBox.popupModel.popupSource = data.source
        var host = createTemporaryObject(giftPopup, testCase.parent)
        var loader = child(host, "popupLoader")
        tryCompare(loader, "status", Loader.Ready, 20000)
        compare(loader.source.toString(), data.source)
        compare(host.width, data.width)
        compare(host.height, data.height)
    }

    function test_hostFollowsTheGiftBox() {
        var host = createTemporaryObject(giftPopup, testCase.parent)
        var loader = child(host, "popupLoader")
        tryCompare(loader, "status", Loader.Ready, 20000)
        giftBox.popupModel.popupSource = "qrc:/qml/ChatRoom/GiftBox/BlindGiftBox.qml"
        tryCompare(host, "width", 280)
        verify(findChild(loader.item, "cardList") !== null)
    }

    Component {
        id: serialPopup
        SerialGiftPopup {
        }
    }

    function test_seriesShowsItsNamesAndGifts() {
        var popup = createTemporaryObject(serialPopup, testCase.parent)
        var series = giftBox.popupModel.serialGift
        compare(child(popup, "serialName").text, series.serialGiftName)
        compare(child(popup, "serialSubName").text, series.serialGiftSubName)
        var list = child(popup, "serialGifts")
        compare(list.count, series.count)
        list.forceLayout()
        var cell = list.itemAtIndex(1)
        verify(cell !== null)
        compare(cell.width, 60)
        compare(cell.height, 60)
        compare(child(cell, "giftName").text, series.get(1).giftName)
        compare(child(cell, "giftPicture").source.toString(), series.get(1).giftImg)
        compare(popup.width, 467)
        compare(popup.height, 72)
    }

    function test_seriesFollowsItsModel() {
        var popup = createTemporaryObject(serialPopup, testCase.parent)
        var series = giftBox.popupModel.serialGift
        var name = series.serialGiftName
        series.serialGiftName = "新系列"
        compare(child(popup, "serialName").text, "新系列")
        series.serialGiftName = name
        series.append({ giftImg: "qrc:/host/sample/avatar.png", giftName: "新礼物" })
        compare(child(popup, "serialGifts").count, series.count)
        series.remove(series.count - 1)
    }

    // --- the blind-box shelf ---

    Component {
        id: shelf
        BlindGiftBox {
        }
    }

    function createShelf() {
        var box = createTemporaryObject(shelf, testCase.parent)
        verify(box !== null)
        compare(box.width, 280)
        compare(box.height, 476)
        return box
    }

    function cards(box) {
        var list = child(box, "cardList")
        list.forceLayout()
        return list
    }

    function cardCell(box, index) {
        var list = cards(box)
        var cell = list.itemAtIndex(index)
        verify(cell !== null, "card " + index)
        return cell
    }

    function test_shelfStartsOnTheCards() {
        var box = createShelf()
        compare(box.currentIndex, 0)
        compare(fakeCallLog.countOf("blindBoxModel", "getShelfDetailModel"), 1)
        compare(fakeCallLog.countOf("blindBoxModel", "getRcordsModel"), 0)
        compare(cards(box).count, 2)
        compare(child(cardCell(box, 0), "cardName").text, "第一张")
    }

    function test_focusedCard_data() {
        return [
            { tag: "at the top, the first", y: 0, focused: 0 },
            { tag: "187 down, still the first", y: 187, focused: 0 },
            { tag: "188 down, the second", y: 188, focused: 1 },
            { tag: "466 down, the third", y: 466, focused: 2 }
        ]
    }

    function test_focusedCard(data) {
        setCards([card(), card(), card(), card(), card()])
        var box = createShelf()
        var list = cards(box)
        list.contentY = data.y
        compare(list.showIndex, data.focused)
        verify(list.itemAtIndex(data.focused) !== null)
        for (var i = 0; i < list.count; ++i) {
            // Only the cards near the view exist.
            var cell = list.itemAtIndex(i)
            if (cell === null)
                continue
            compare(child(cell, "lightning").visible, i === data.focused, "lightning " + i)
            compare(child(cell, "frontBorder").border.color, i === data.focused ? "#bbffffff" : "#5affffff",
                    "border " + i)
        }
    }

    function test_turning_data() {
        return [
            { tag: "a card that turns", canConversion: true },
            { tag: "a card that does not turn", canConversion: false }
        ]
    }

    function test_turning(data) {
        setCards([card({ canConversion: data.canConversion })])
        var box = createShelf()
        var cell = cardCell(box, 0)
        var flip = child(cell, "card")
        var lightning = child(cell, "lightning")
        compare(child(cell, "turnHint").visible, data.canConversion)
        compare(lightning.playing, true)

        mouseClick(flip)
        compare(flip.flipped, data.canConversion)
        if (!data.canConversion)
            return
        // The lightning rests while the card turns.
        compare(flip.turning, true)
        compare(lightning.playing, false)
        tryCompare(flip, "turning", false)
        compare(flip.transform[0].angle, 180)
        compare(lightning.playing, true)

        mouseClick(flip)
        compare(flip.flipped, false)
        tryCompare(flip, "turning", false)
        compare(flip.transform[0].angle, 0)
    }

    function test_cardBack_data() {
        return [
            { tag: "story unlocked", received: true },
            { tag: "story locked", received: false }
        ]
    }

    function test_cardBack(data) {
        setCards([card({ received: data.received })])
        var cell = cardCell(createShelf(), 0)
        compare(child(cell, "storyUnlocked").visible, data.received)
        compare(child(cell, "storyLocked").visible, !data.received)
        compare(child(cell, "lockedText").text, "只要抽到该礼物，就能解锁礼物故事啦～")
    }

    function test_cardMarks_data() {
        var url = "https://activity.example.com/blind/exchange?gift=1"
        return [
            { tag: "plain", row: {}, label: false, badge: false },
            { tag: "hidden gift", row: { giftRarity: 3 }, label: true, badge: false },
            { tag: "exchangeable", row: { substanceBlind: true, covertSubstanceBlindUrl: url }, label: false,
              badge: true, source: "qrc:/resource/chatroom/gift/img_conversion.png", url: url },
            { tag: "exchanged", row: { giftRarity: 3, substanceBlind: true, covertSubstanceBlind: true,
                                       covertSubstanceBlindUrl: url }, label: true, badge: true,
              source: "qrc:/resource/chatroom/gift/img_conversionend.png", url: url }
        ]
    }

    function test_cardMarks(data) {
        setCards([card(data.row)])
        var cell = cardCell(createShelf(), 0)
        compare(child(cell, "hiddenLabel").visible, data.label)
        var badge = child(cell, "exchangeBadge")
        compare(badge.visible, data.badge)
        if (!data.badge)
            return
        compare(badge.source.toString(), data.source)
        mouseClick(badge)
        compare(fakeCallLog.lastArgs("blindBoxModel", "conversionBlind"), [data.url])
        // The badge's click is its own: the card stays on its front.
        compare(child(cell, "card").flipped, false)
    }

    function test_progress_data() {
        return [
            { tag: "collecting", all: false },
            { tag: "all collected", all: true }
        ]
    }

    function test_progress(data) {
        blindBoxModel.isCollectAll = data.all
        blindBoxModel.currentCount = 3
        blindBoxModel.totalCount = 8
        var box = createShelf()
        compare(child(box, "collectAllText").visible, data.all)
        compare(child(box, "progressRow").visible, !data.all)
        compare(child(box, "currentCount").text, "3")
        compare(child(box, "totalCount").text, "/8")
    }

    function test_tabs() {
        var box = createShelf()
        fakeCallLog.clear()
        mouseClick(child(box, "blindTab1"))
        compare(box.currentIndex, 1)
        // The records are updated before their list asks for them.
        compare(fakeCallLog.calls().map(function(c) { return c.method }), ["updateRecords", "getRcordsModel"])
        compare(child(child(box, "blindTab1"), "tabUnderline").visible, true)
        compare(child(child(box, "blindTab0"), "tabUnderline").visible, false)

        // Turning back creates the cards anew.
        fakeCallLog.clear()
        mouseClick(child(box, "blindTab0"))
        compare(box.currentIndex, 0)
        compare(fakeCallLog.calls().map(function(c) { return c.method }), ["getShelfDetailModel"])

        // Tab 1 updates the records every time it is clicked.
        mouseClick(child(box, "blindTab1"))
        mouseClick(child(box, "blindTab1"))
        compare(fakeCallLog.countOf("blindBoxModel", "updateRecords"), 2)
        compare(fakeCallLog.countOf("blindBoxModel", "getRcordsModel"), 1)
    }

    function test_shelfLink() {
        var box = createShelf()
        mouseClick(child(box, "shelfLink"))
        compare(fakeCallLog.countOf("blindBoxModel", "showBlindShelf"), 1)
    }

    function openRecords(box) {
        box.selectTab(1)
        var list = child(box, "recordList")
        list.forceLayout()
        fakeCallLog.clear()
        return list
    }

    function test_recordRows() {
        var box = createShelf()
        var list = openRecords(box)
        compare(list.height, 390)
        compare(list.count, 3)
        var hidden = list.itemAtIndex(0)
        compare(hidden.height, 68)
        compare(child(hidden, "recordName").text, "礼物0")
        compare(child(hidden, "hiddenBadge").visible, true)
        compare(child(hidden, "endText").visible, false)
        compare(child(list.itemAtIndex(1), "hiddenBadge").visible, false)
        var end = list.itemAtIndex(2)
        compare(child(end, "endText").visible, true)
        compare(child(end, "endText").text, "— 没有更多了 —")
        compare(child(end, "recordRow").visible, false)
    }

    function test_recordScrolling_data() {
        // 20 records and the end row: 21 × 68 = 1428 high in a 390-high list.
        var end = 21 * 68 - 390
        return [
            { tag: "back at the top", from: 200, y: 0, updates: 1, more: 0 },
            { tag: "30 from the top", from: 200, y: 30, updates: 1, more: 0 },
            { tag: "31 from the top", from: 200, y: 31, updates: 0, more: 0 },
            { tag: "30 from the end", from: 200, y: end - 30, updates: 0, more: 0 },
            { tag: "29 from the end", from: 200, y: end - 29, updates: 0, more: 1 },
            { tag: "at the end", from: 200, y: end, updates: 0, more: 1 }
        ]
    }

    function test_recordScrolling(data) {
        setRecords(20)
        var box = createShelf()
        var list = openRecords(box)
        list.contentY = data.from
        fakeCallLog.clear()
        list.contentY = data.y
        compare(fakeCallLog.countOf("blindBoxModel", "updateRecords"), data.updates)
        compare(fakeCallLog.countOf("blindBoxModel", "getBlindRecords"), data.more)
        if (data.more)
            compare(fakeCallLog.lastArgs("blindBoxModel", "getBlindRecords"), [21])
    }

    function test_statusView_data() {
        return [
            { tag: "with a button", button: "去拆盲盒" },
            { tag: "without a button", button: "" }
        ]
    }

    function test_statusView(data) {
        blindBoxModel.hasRecords = false
        blindBoxModel.buttonText = data.button
        var box = createShelf()
        box.selectTab(1)
        compare(findChild(box, "recordList"), null)
        compare(fakeCallLog.countOf("blindBoxModel", "getRcordsModel"), 0)
        compare(child(box, "statusText").text, "还没有拆过盲盒哦")
        var image = child(box, "statusImage")
        compare(image.width, blindBoxModel.animateWidth)
        compare(image.height, blindBoxModel.animateHeight)
        var button = child(box, "statusButton")
        compare(button.visible, data.button !== "")
        if (data.button === "")
            return
        mouseClick(button)
        compare(fakeCallLog.countOf("blindBoxModel", "statsButtonClicked"), 1)

        // Records arriving replace the status view.
        blindBoxModel.hasRecords = true
        tryVerify(function() { return findChild(box, "recordList") !== null })
        tryVerify(function() { return findChild(box, "statusText") === null })
    }
}
