import QtQuick 2.12
import QtTest 1.12
import "qrc:/host/fakes/seat"

// The seat templates: which seats each lays out and where, a template given
// fewer seat objects than its layout (the missing seats show empty), the radio
// template's panel, guard bar and countdown, and the intimate template with
// its friend chooser.
TestCase {
    id: testCase

    name: "SeatTemplates"
    when: windowShown
    width: 1280
    height: 708

    // Stands for the room page, whose root the friend chooser reaches by name.
    Component {
        id: roomPage

        Item {
            id: hvlChatroom

            property alias template: loader.item
            property alias templateSource: loader.source

            width: 1280
            height: 708

            Loader {
                id: loader
            }
        }
    }

    Component {
        id: seatModelComponent

        SeatModel {
        }
    }

    property var sampleSeats
    property var sampleProgramme

    function initTestCase() {
        sampleSeats = templateModel.seatModels
        sampleProgramme = { mainTitle: RoomLeftQmlModel.mainTitle, subTitle: RoomLeftQmlModel.subTitle,
                           timeDes: RoomLeftQmlModel.timeDes }
    }

    function init() {
        fakeCallLog.clear()
        templateModel.seatModels = sampleSeats
        for (var member in sampleProgramme)
            RoomLeftQmlModel[member] = sampleProgramme[member]
        guardRankEntry.hasHost = true
        ChatRoomIntimatModel.isSleepLink = false
        RoomToolBarQmlModel.personalType = 0
    }

    // count seat objects, seat i taken by "seat i".
    function makeSeats(count) {
        var seats = []
        for (var i = 0; i < count; ++i)
            seats.push(createTemporaryObject(seatModelComponent, testCase,
                                             { seatState: 1, seatNick: "seat " + i, avaImage: "qrc:/host/sample/avatar.png" }))
        templateModel.seatModels = seats
        return seats
    }

    function createTemplate(name) {
        var page = createTemporaryObject(roomPage, testCase.parent,
                                         { templateSource: "qrc:/qml/ChatRoom/LeftArea/SeatArea/" + name + ".qml" })
        verify(page !== null && page.template !== null, name)
        return page.template
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    // Every SeatLoader under item, in no particular order.
    function seatLoaders(item) {
        var found = []
        var children = item.children
        for (var i = 0; i < children.length; ++i) {
            var c = children[i]
            if (c.seatType !== undefined && c.emptySeatImage !== undefined)
                found.push(c)
            else
                found = found.concat(seatLoaders(c))
        }
        return found
    }

    // The seat indices the loaders show, in ascending order; -1 for a vacant seat.
    function shownIndices(loaders) {
        var indices = []
        for (var i = 0; i < loaders.length; ++i)
            indices.push(templateModel.seatModels.indexOf(loaders[i].seatModel))
        return indices.sort(function (a, b) { return a - b })
    }

    function range(count) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push(i)
        return list
    }

    function test_layout_data() {
        return [
            { tag: "Temp1To8", name: "Temp1To8", width: 392, height: 284, seats: 9 },
            { tag: "Temp1To4", name: "Temp1To4", width: 392, height: 286, seats: 5 },
            { tag: "Temp2To4", name: "Temp2To4", width: 392, height: 188, seats: 6 },
            { tag: "Temp2To8", name: "Temp2To8", width: 392, height: 284, seats: 10 },
            { tag: "Temp1To6", name: "Temp1To6", width: 392, height: 216, seats: 6 },
            { tag: "Temp2", name: "Temp2", width: 264, height: 190, seats: 2 },
            { tag: "Temp1To2", name: "Temp1To2", width: 393, height: 243, seats: 4 }
        ]
    }

    function test_layout(data) {
        var seats = makeSeats(data.seats)
        var template = createTemplate(data.name)
        compare(template.width, data.width)
        compare(template.height, data.height)
        var loaders = seatLoaders(template)
        compare(shownIndices(loaders), range(data.seats))
        for (var i = 0; i < loaders.length; ++i) {
            tryCompare(loaders[i], "status", Loader.Ready, 20000)
            compare(loaders[i].seatType, loaders[i].seatModel.seatUI)
            // Inside the template, seats side by side never overlap.
            var box = loaders[i].mapToItem(template, 0, 0)
            verify(box.x >= 0 && box.x + 92 <= template.width + 1, data.name + " seat x " + box.x)
        }
        compare(child(loaders[0].item, "seatName").text, "seat " + templateModel.seatModels.indexOf(loaders[0].seatModel))
    }

    function test_seatPositions_data() {
        return [
            { tag: "Temp1To8 host centred", name: "Temp1To8", seats: 9, seat: 0, x: 150, y: 0 },
            { tag: "Temp1To8 second row", name: "Temp1To8", seats: 9, seat: 5, x: 0, y: 192 },
            { tag: "Temp1To4 first pair", name: "Temp1To4", seats: 5, seat: 2, x: 247.5, y: 86 },
            { tag: "Temp1To4 second pair", name: "Temp1To4", seats: 5, seat: 3, x: 91.5, y: 192 },
            { tag: "Temp2To4 hosts a seat apart", name: "Temp2To4", seats: 6, seat: 1, x: 242, y: 0 },
            { tag: "Temp2To8 hosts a seat apart", name: "Temp2To8", seats: 10, seat: 1, x: 247, y: 0 },
            { tag: "Temp1To6 second row", name: "Temp1To6", seats: 6, seat: 4, x: 150, y: 108 }
        ]
    }

    function test_seatPositions(data) {
        makeSeats(data.seats)
        var template = createTemplate(data.name)
        var loaders = seatLoaders(template)
        var seat = templateModel.seatModels[data.seat]
        for (var i = 0; i < loaders.length; ++i) {
            if (loaders[i].seatModel !== seat)
                continue
            var at = loaders[i].mapToItem(template, 0, 0)
            // Layouts place items on whole pixels.
            fuzzyCompare(at.x, data.x, 0.5)
            fuzzyCompare(at.y, data.y, 0.5)
            return
        }
        fail("seat " + data.seat + " not laid out")
    }

    function test_fewerSeatModelsThanLayout_data() {
        return [
            { tag: "Temp1To8, 3 of 9", name: "Temp1To8", seats: 3, layout: 9, empty: "qrc:/resource/seat/empty_seat_r54.png" },
            { tag: "Temp1To4, none of 5", name: "Temp1To4", seats: 0, layout: 5, empty: "qrc:/resource/seat/empty_seat_r54.png" },
            { tag: "Temp2To4, 5 of 6", name: "Temp2To4", seats: 5, layout: 6, empty: "qrc:/resource/seat/empty_seat_r54.png" },
            { tag: "Temp2To8, 9 of 10", name: "Temp2To8", seats: 9, layout: 10, empty: "qrc:/resource/seat/empty_seat_r54.png" },
            { tag: "Temp1To6, 1 of 6", name: "Temp1To6", seats: 1, layout: 6, empty: "qrc:/resource/seat/empty_seat_r54.png" },
            { tag: "Temp2, 1 of 2", name: "Temp2", seats: 1, layout: 2, empty: "qrc:/resource/seat/intimate_seat.png" },
            { tag: "Temp1To2, 1: only a guard seat", name: "Temp1To2", seats: 1, layout: 2, empty: "qrc:/resource/chatroom/seatArea/empty_status.png" },
            { tag: "Temp1To2, none", name: "Temp1To2", seats: 0, layout: 2, empty: "qrc:/resource/chatroom/seatArea/empty_status.png" }
        ]
    }

    function test_fewerSeatModelsThanLayout(data) {
        makeSeats(data.seats)
        var template = createTemplate(data.name)
        fakeCallLog.clear()
        var loaders = seatLoaders(template)
        compare(loaders.length, data.layout)
        var indices = shownIndices(loaders)
        var missing = data.layout - data.seats
        for (var i = 0; i < data.layout; ++i)
            compare(indices[i], i < missing ? -1 : i - missing)
        var vacant = 0
        for (var j = 0; j < loaders.length; ++j) {
            tryCompare(loaders[j], "status", Loader.Ready, 20000)
            if (templateModel.seatModels.indexOf(loaders[j].seatModel) !== -1)
                continue
            ++vacant
            compare(loaders[j].emptySeatImage, data.empty)
            compare(child(loaders[j].item, "avatar").avaImageSource, data.empty)
            compare(child(loaders[j].item, "seatName").text, "")
            mouseClick(loaders[j].item)
        }
        compare(vacant, missing)
        compare(fakeCallLog.count, 0, "a missing seat reports no click")

        // The seat objects arriving later fill the seats.
        makeSeats(data.layout)
        compare(shownIndices(loaders), range(data.layout))
    }

    function test_radioSeats_data() {
        return [
            { tag: "4 seat objects", seats: 4, panel: [0, 1], guard: [2, 3], frequency: true },
            { tag: "5 seat objects", seats: 5, panel: [0, 1, 2], guard: [3, 4], frequency: false },
            { tag: "3 seat objects", seats: 3, panel: [0], guard: [1, 2], frequency: false }
        ]
    }

    function test_radioSeats(data) {
        makeSeats(data.seats)
        var template = createTemplate("Temp1To2")
        var panel = seatLoaders(child(template, "panelSeats"))
        compare(shownIndices(panel), data.panel)
        for (var i = 0; i < panel.length; ++i) {
            var index = templateModel.seatModels.indexOf(panel[i].seatModel)
            compare(panel[i].emptySeatImage, index === 1 ? "qrc:/resource/chatroom/seatArea/guest_empty.png"
                                                         : "qrc:/resource/seat/empty_seat_r54.png")
        }
        var guard = [child(template, "guardSeat0"), child(template, "guardSeat1")]
        for (var g = 0; g < 2; ++g) {
            compare(templateModel.seatModels.indexOf(guard[g].seatModel), data.guard[g])
            compare(guard[g].scale, 0.7)
            compare(guard[g].emptySeatImage, "qrc:/resource/chatroom/seatArea/empty_status.png")
        }
        var bar = child(template, "guardBar")
        compare(bar.width - (guard[0].x + guard[0].width), 96)
        compare(bar.width - (guard[1].x + guard[1].width), 20)
        compare(child(template, "frequency").visible, data.frequency)
        compare(child(template, "panelSeats").spacing, 46)
    }

    function test_programmeTexts_data() {
        return [
            { tag: "programme on", title: "深夜电台", sub: "陪你入眠", titleText: "深夜电台", subText: "陪你入眠" },
            { tag: "no programme, subtitle set", title: "", sub: "陪你入眠", titleText: "敬请期待", subText: "栏目即将抵达" },
            { tag: "no programme", title: "", sub: "", titleText: "敬请期待", subText: "栏目即将抵达" }
        ]
    }

    function test_programmeTexts(data) {
        RoomLeftQmlModel.mainTitle = data.title
        RoomLeftQmlModel.subTitle = data.sub
        RoomLeftQmlModel.timeDes = "20:00-22:00"
        var template = createTemplate("Temp1To2")
        compare(child(template, "programmeTitle").text, data.titleText)
        compare(child(template, "programmeSubtitle").text, data.subText)
        compare(child(template, "programmeTime").text, "本档时间：20:00-22:00")
    }

    function test_longProgrammeTitleElides() {
        RoomLeftQmlModel.mainTitle = "一档名字非常非常非常非常非常非常非常长的深夜节目"
        var template = createTemplate("Temp1To2")
        var title = child(template, "programmeTitle")
        compare(title.width, 200)
        compare(title.truncated, true)
    }

    function test_countDownPlaysOncePerRequest() {
        var template = createTemplate("Temp1To2")
        var countDown = child(template, "countDown")
        compare(countDown.visible, false)
        compare(countDown.playCount, 1)
        compare(countDown.width, 160)
        compare(countDown.y, 110)
        wait(50)
        compare(fakeCallLog.countOf("templateModel", "onMovieFinished"), 0, "nothing played yet")

        for (var pass = 1; pass <= 2; ++pass) {
            templateModel.sigShowCountDown()
            compare(countDown.visible, true)
            tryCompare(countDown, "visible", false, 15000)
            compare(fakeCallLog.countOf("templateModel", "onMovieFinished"), pass)
        }
    }

    function test_guardEntry_data() {
        return [
            { tag: "with host", host: true },
            { tag: "without host", host: false }
        ]
    }

    function test_guardEntry(data) {
        guardRankEntry.hasHost = data.host
        guardRankEntry.guardDesc = "12"
        makeSeats(4)
        var template = createTemplate("Temp1To2")
        var entry = child(template, "guardRankEntry")
        compare(entry.visible, data.host)
        compare(child(template, "guardDesc").text, "12 位守护")
        if (!data.host)
            return
        waitForRendering(entry)
        mouseClick(entry)
        compare(fakeCallLog.countOf("guardRankEntry", "openGuardRank"), 1)
    }

    function test_intimateBackground_data() {
        return [
            { tag: "sleep link, type 2", link: true, type: 2, shown: true },
            { tag: "sleep link, type 1", link: true, type: 1, shown: false },
            { tag: "no sleep link, type 2", link: false, type: 2, shown: false },
            { tag: "neither", link: false, type: 0, shown: false }
        ]
    }

    function test_intimateBackground(data) {
        ChatRoomIntimatModel.isSleepLink = data.link
        RoomToolBarQmlModel.personalType = data.type
        makeSeats(2)
        var template = createTemplate("Temp2")
        compare(child(template, "intimateBack").visible, data.shown)
        var loaders = seatLoaders(template)
        compare(loaders.length, 2)
        for (var i = 0; i < loaders.length; ++i)
            compare(loaders[i].visible, true)
    }

    function test_chooserOpensOnRequest() {
        var template = createTemplate("Temp2")
        var chooser = child(template, "seatChooseFriend")
        compare(chooser.visible, false)
        compare(fakeCallLog.lastArgs("seatFriendListModel", "onRequestFriendList"), [true])
        templateModel.popSelectIntimateFriend()
        compare(chooser.visible, true)
        compare(chooser.windowTitle, "选择亲密好友")
        compare(chooser.width, 400)
        compare(chooser.height, 543)
    }

    function test_chooserSearch_data() {
        return [
            { tag: "a match", text: "晚风", rows: 1, noMatch: false },
            { tag: "no match", text: "不存在的人", rows: 0, noMatch: true }
        ]
    }

    function test_chooserSearch(data) {
        var template = createTemplate("Temp2")
        var chooser = child(template, "seatChooseFriend")
        templateModel.popSelectIntimateFriend()
        var friends = child(chooser, "friendsBlock")
        var results = child(chooser, "searchResults")
        compare(friends.visible, true)
        compare(results.visible, false)

        chooser.search(data.text)
        compare(fakeCallLog.lastArgs("seatFriendListModel", "onRequestSearchList"), [data.text, true])
        compare(friends.visible, false)
        compare(results.visible, true)
        compare(child(chooser, "searchResultList").count, data.rows)
        tryCompare(child(chooser, "noMatch"), "visible", data.noMatch)

        fakeCallLog.clear()
        chooser.clearSearch()
        compare(fakeCallLog.lastArgs("seatFriendListModel", "onRequestFriendList"), [true])
        compare(friends.visible, true)
        compare(results.visible, false)
    }

    function test_chooserSearchBarDrivesSearch() {
        var template = createTemplate("Temp2")
        var chooser = child(template, "seatChooseFriend")
        templateModel.popSelectIntimateFriend()
        var bar = child(chooser, "searchBar")
        bar.search("星星")
        compare(child(chooser, "searchResults").visible, true)
        bar.clearSearch()
        compare(child(chooser, "friendsBlock").visible, true)
    }

    function test_chooserInvite_data() {
        return [
            { tag: "from the friend list", list: "friendList", search: "" },
            { tag: "from the search results", list: "searchResultList", search: "月亮" }
        ]
    }

    function test_chooserInvite(data) {
        var template = createTemplate("Temp2")
        var chooser = child(template, "seatChooseFriend")
        templateModel.popSelectIntimateFriend()
        if (data.search !== "")
            chooser.search(data.search)
        var list = child(chooser, data.list)
        tryVerify(function () { return list.count > 0 && list.itemAtIndex(0) !== null })
        waitForRendering(list)
        var button = findChild(list.itemAtIndex(0), "inviteButton")
        verify(button !== null)
        mouseClick(button)
        compare(fakeCallLog.lastArgs("templateModel", "onInviteUser"), [seatFriendListModel.get(0).uid])
        compare(chooser.visible, true, "the chooser stays open")
    }
}
