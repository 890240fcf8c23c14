import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/LeftArea/SeatArea"
import "qrc:/qml/ChatRoom/LeftArea/ManyEntry"
import "qrc:/qml/ChatRoom/LeftArea"

// The seat area: which template the seat-area model picks and the height it
// gives the area, the two noble barrage lanes, the tipping explanation and the
// gift-tree entry of personal rooms.
TestCase {
    id: testCase

    name: "SeatArea"
    when: windowShown
    width: 1280
    height: 708

    // Stands for the room page, whose root the tipping pop-up centres on.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias area: area

            width: 1280
            height: 708

            SeatArea {
                id: area
            }
        }
    }

    // The room page with the left column, which places the seat area.
    Component {
        id: roomPageWithColumn

        Item {
            id: hvlChatroom

            property alias column: column

            width: 1280
            height: 708

            RoomLeftArea {
                id: column

                width: 425
                height: parent.height
            }

            Loader {
                id: categoryPanel
            }
        }
    }

    Component {
        id: giftTreeComponent

        GiftTreeEntry {
        }
    }

    property var sampleSeats
    property var sampleLanes: []
    property var sampleGiftPages: []

    function laneValues(lane) {
        return { content: lane.content, super: lane.super, rank: lane.rank }
    }

    function initTestCase() {
        sampleSeats = templateModel.seatModels
        sampleLanes = [laneValues(nobleLogicHandler.barrage1), laneValues(nobleLogicHandler.barrage2)]
        for (var i = 0; i < giftTreeEntry.count; ++i) {
            var page = giftTreeEntry.get(i)
            sampleGiftPages.push({ viewUrl: page.viewUrl, linkUrl: page.linkUrl, openType: page.openType })
        }
    }

    function init() {
        fakeCallLog.clear()
        templateModel.seatModels = sampleSeats
        RoomSeatAreaModel.tempType = 3
        RoomSeatAreaModel.playType = 0
        RoomSeatAreaModel.functionCode = ""
        HvlChatroomQmlModel.isPersonal = false
        giftTreeEntry.visible = false
        var lanes = [nobleLogicHandler.barrage1, nobleLogicHandler.barrage2]
        for (var i = 0; i < lanes.length; ++i) {
            lanes[i].playing = false
            for (var member in sampleLanes[i])
                lanes[i][member] = sampleLanes[i][member]
        }
        giftTreeEntry.clear()
        for (var page = 0; page < sampleGiftPages.length; ++page)
            giftTreeEntry.append(sampleGiftPages[page])
    }

    function createArea() {
        var page = createTemporaryObject(roomPage, testCase.parent)
        verify(page !== null)
        return page.area
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function test_templateChoice_data() {
        var folder = "qrc:/qml/ChatRoom/LeftArea/SeatArea/"
        return [
            { tag: "1, blind-date play", tempType: 1, playType: 2, code: "", source: folder + "Temp1To8Blind.qml", height: 312 },
            { tag: "1, other play", tempType: 1, playType: 1, code: "", source: folder + "Temp1To8.qml", height: 284 },
            { tag: "1, no play", tempType: 1, playType: 0, code: "", source: folder + "Temp1To8.qml", height: 284 },
            { tag: "2", tempType: 2, playType: 0, code: "", source: folder + "Temp2To8.qml", height: 284 },
            { tag: "11", tempType: 11, playType: 2, code: "", source: folder + "Temp2To8.qml", height: 284 },
            { tag: "3", tempType: 3, playType: 0, code: "", source: folder + "Temp1To2.qml", height: 243 },
            { tag: "12", tempType: 12, playType: 0, code: "", source: folder + "Temp1To2.qml", height: 243 },
            { tag: "4", tempType: 4, playType: 0, code: "", source: folder + "Temp1To4.qml", height: 286 },
            { tag: "5", tempType: 5, playType: 0, code: "", source: folder + "Temp2To4.qml", height: 188 },
            { tag: "7", tempType: 7, playType: 0, code: "", source: folder + "Temp2.qml", height: 190 },
            { tag: "8", tempType: 8, playType: 0, code: "", source: folder + "Temp2.qml", height: 190 },
            { tag: "13, blind-date play", tempType: 13, playType: 2, code: "", source: folder + "Temp1To4Blind.qml", height: 216 },
            { tag: "listed type before BLACK_ROOM", tempType: 2, playType: 0, code: "BLACK_ROOM",
              source: folder + "Temp2To8.qml", height: 284 },
            { tag: "unlisted type, BLACK_ROOM", tempType: 0, playType: 0, code: "BLACK_ROOM",
              source: folder + "Temp1To6.qml", height: 216 },
            { tag: "unlisted type", tempType: 6, playType: 0, code: "", source: "", height: 0 },
            { tag: "unlisted type, other code", tempType: 9, playType: 2, code: "BLACK", source: "", height: 0 }
        ]
    }

    function test_templateChoice(data) {
        RoomSeatAreaModel.tempType = data.tempType
        RoomSeatAreaModel.playType = data.playType
        RoomSeatAreaModel.functionCode = data.code
        var area = createArea()
        var loader = child(area, "seatTemplate")
        compare(String(loader.source), data.source)
        tryCompare(loader, "status", data.source === "" ? Loader.Null : Loader.Ready, 20000)
        compare(area.width, 425)
        compare(area.templateType, data.tempType)
        if (data.height !== undefined)
            compare(area.height, data.height)
        compare(area.height, loader.item ? loader.item.height : 0)
        if (loader.item)
            fuzzyCompare(loader.x, (area.width - loader.item.width) / 2, 0.5)
    }

    function test_templateFollowsModel() {
        RoomSeatAreaModel.tempType = 1
        var area = createArea()
        tryCompare(area, "height", 284)
        RoomSeatAreaModel.tempType = 42
        tryCompare(area, "height", 0)
        RoomSeatAreaModel.functionCode = "BLACK_ROOM"
        tryCompare(area, "height", 216)
    }

    function test_sizeInTheLeftColumn_data() {
        return [
            { tag: "eight seats", tempType: 1, height: 284 },
            { tag: "radio", tempType: 3, height: 243 },
            { tag: "no template", tempType: 6, height: 0 }
        ]
    }

    function test_sizeInTheLeftColumn(data) {
        RoomSeatAreaModel.tempType = data.tempType
        var page = createTemporaryObject(roomPageWithColumn, testCase.parent)
        verify(page !== null)
        var area = child(page.column, "seat")
        compare(area.width, 425)
        compare(area.height, data.height)
        compare(child(page.column, "play").y, area.y + data.height + 16)
    }

    function test_laneFollowsItsObject_data() {
        return [
            { tag: "lane 1", view: "barrageLane1", lane: nobleLogicHandler.barrage1, other: nobleLogicHandler.barrage2 },
            { tag: "lane 2", view: "barrageLane2", lane: nobleLogicHandler.barrage2, other: nobleLogicHandler.barrage1 }
        ]
    }

    function test_laneFollowsItsObject(data) {
        data.lane.content = "晚上好"
        data.lane.super = true
        data.lane.rank = "6"
        var area = createArea()
        var view = child(area, data.view)
        compare(view.startX, area.width)
        compare(view.content, "晚上好")
        compare(view.issuper, true)
        compare(view.superRank, "6")
        compare(view.avatar, data.lane.avatar)
        compare(view.icon, data.lane.icon)

        data.lane.playing = true
        data.other.playing = true
        compare(view.playing, true)
        view.finished()
        compare(data.lane.playing, false)
        compare(view.playing, false)
        compare(data.other.playing, true, "the other lane flies on")
    }

    function test_laneMargins_data() {
        return [
            { tag: "eight seats", tempType: 1, margin: 66 },
            { tag: "two hosts, eight seats", tempType: 2, margin: 66 },
            { tag: "radio", tempType: 3, margin: 2 },
            { tag: "two hosts, four seats", tempType: 5, margin: 2 },
            { tag: "no template", tempType: 6, margin: 2 }
        ]
    }

    function test_laneMargins(data) {
        RoomSeatAreaModel.tempType = data.tempType
        var area = createArea()
        var first = child(area, "barrageLane1")
        var second = child(area, "barrageLane2")
        compare(second.y + second.height, area.height - data.margin)
        compare(first.y + first.height, second.y - 32)
    }

    function test_tippingPopup_data() {
        return [
            { tag: "confirm", button: "confirmReward" },
            { tag: "cancel", button: "cancelReward" }
        ]
    }

    function test_tippingPopup(data) {
        var area = createArea()
        var popup = child(area, "rewardTip")
        compare(area.inviteToUid, "")
        compare(popup.opened, false)

        RoomSeatAreaModel.firstInviteReward("1001")
        compare(area.inviteToUid, "1001")
        tryCompare(popup, "opened", true)
        compare(popup.x, (1280 - 400) / 2)
        compare(popup.y, 0)

        // A second invitation replaces the user and keeps the pop-up open.
        RoomSeatAreaModel.firstInviteReward("1002")
        compare(area.inviteToUid, "1002")
        compare(popup.opened, true)

        var button = child(popup.contentItem, data.button)
        mouseClick(button)
        tryCompare(popup, "visible", false)
        compare(area.inviteToUid, "1002")
        compare(fakeCallLog.count, 0, "tipping is left to the room logic")
    }

    function test_giftTreeEntryInPersonalRooms_data() {
        return [
            { tag: "ordinary room", personal: false },
            { tag: "personal room", personal: true }
        ]
    }

    function test_giftTreeEntryInPersonalRooms(data) {
        HvlChatroomQmlModel.isPersonal = data.personal
        giftTreeEntry.visible = true
        var area = createArea()
        var loader = child(area, "giftTreeLoader")
        compare(String(loader.source), data.personal ? "qrc:/qml/ChatRoom/LeftArea/ManyEntry/GiftTreeEntry.qml" : "")
        if (!data.personal)
            return
        tryCompare(loader, "status", Loader.Ready, 20000)
        compare(loader.x + loader.width, area.width - 5)
        compare(loader.item.width, 105)
        compare(loader.item.height, 55)
        compare(loader.item.visible, true)
        giftTreeEntry.visible = false
        compare(loader.item.visible, false)
    }

    function test_giftTreePageOpensItsLink() {
        giftTreeEntry.visible = true
        var entry = createTemporaryObject(giftTreeComponent, testCase.parent)
        var banner = child(entry, "giftTreeBanner")
        compare(banner.y, 10)
        compare(banner.timerInterval, 8000)
        compare(banner.interactive, false)
        waitForRendering(entry)
        mouseClick(entry, 50, 30, Qt.RightButton)
        compare(fakeCallLog.countOf("giftTreeEntry", "onClicked"), 0, "only the left button opens")
        mouseClick(entry, 50, 30)
        compare(fakeCallLog.lastArgs("giftTreeEntry", "onClicked"),
                [giftTreeEntry.get(banner.currentIndex).linkUrl, giftTreeEntry.get(banner.currentIndex).openType])
    }

    function test_giftTreeIndicator_data() {
        return [
            { tag: "one page", pages: 1 },
            { tag: "two pages", pages: 2 },
            { tag: "three pages", pages: 3 }
        ]
    }

    function test_giftTreeIndicator(data) {
        giftTreeEntry.visible = true
        var entry = createTemporaryObject(giftTreeComponent, testCase.parent)
        var banner = child(entry, "giftTreeBanner")
        var indicator = child(entry, "pageIndicator")
        while (giftTreeEntry.count > data.pages)
            giftTreeEntry.remove(giftTreeEntry.count - 1)
        while (giftTreeEntry.count < data.pages)
            giftTreeEntry.append({ viewUrl: "qrc:/host/sample/room_game.png", linkUrl: "https://example.com/3", openType: 3 })
        compare(indicator.visible, data.pages >= 2)
        if (data.pages >= 2) {
            waitForRendering(entry)
            var last = indicator.children[data.pages - 1]
            mouseClick(last)
            compare(banner.currentIndex, data.pages - 1)
            tryCompare(last, "opacity", 0.8)
            tryCompare(indicator.children[0], "opacity", 0.4)
        }
    }

    function test_giftTreeBackToFirstPage() {
        var entry = createTemporaryObject(giftTreeComponent, testCase.parent)
        var banner = child(entry, "giftTreeBanner")
        banner.currentIndex = 1
        giftTreeEntry.append({ viewUrl: "qrc:/host/sample/room_game.png", linkUrl: "https://example.com/3", openType: 3 })
        compare(banner.currentIndex, 0)
    }
}
