import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace/VoiceParty"
import "qrc:/qml/MainSpace/LivePage"

// The voice party page, its tags and room grid, and the live lobby.
Item {
    id: scene

    width: 1000
    height: 720

    Component {
        id: partyMaker

        VoiceParty {
            width: scene.width
            height: scene.height
        }
    }

    Component {
        id: liveMaker

        Live {
            width: scene.width
            height: scene.height
        }
    }

    TestCase {
        id: testCase

        name: "VoiceParty"
        when: windowShown

        function room(id, seats) {
            var avatars = []
            for (var i = 0; i < seats; ++i)
                avatars.push("qrc:/host/sample/avatar.png")
            return { "roomId": id, "roomTitle": "T" + id, "tagName": "交友", "tagColor": "#FF16AEF0",
                     "onlineCount": 10, "seatCount": seats, "seatAvatars": avatars }
        }

        function init() {
            voiceParty.starting = true
            voiceParty.unconfiged = false
            voiceParty.hour = 5
            voiceParty.minute = 0
            voiceParty.second = 9
            partyRooms.setSampleRooms([room("", 0), room("r1", 8), room("r2", 2)], 0)
            fakeCallLog.clear()
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found !== null, "no " + name)
            return found
        }

        function party() {
            var page = createTemporaryObject(partyMaker, scene)
            verify(page !== null)
            return page
        }

        function test_countdown_data() {
            return [
                { tag: "5 h 0 min 9 s", h: 5, m: 0, s: 9, boxes: ["05", "00", "09"] },
                { tag: "two digits", h: 12, m: 10, s: 59, boxes: ["12", "10", "59"] }
            ]
        }

        function test_countdown(data) {
            voiceParty.starting = false
            voiceParty.hour = data.h
            voiceParty.minute = data.m
            voiceParty.second = data.s
            var page = party()
            verify(child(page, "countdownPage").visible)
            verify(!child(page, "partyPage").visible)
            verify(child(page, "countdown").visible)
            verify(!child(page, "unconfigured").visible)
            for (var i = 0; i < 3; ++i)
                compare(child(page, "box" + i).text, data.boxes[i])
        }

        function test_unconfigured() {
            voiceParty.starting = false
            voiceParty.unconfiged = true
            var page = party()
            verify(child(page, "unconfigured").visible)
            compare(child(page, "unconfigured").text, "每晚开启，敬请期待！")
            verify(!child(page, "countdown").visible)
        }

        function test_entries_data() {
            return [
                { tag: "banner", name: "bannerArea", args: [true] },
                { tag: "sign-up", name: "signUp", args: [false] }
            ]
        }

        function test_entries(data) {
            var page = party()
            mouseClick(child(page, data.name))
            compare(fakeCallLog.lastArgs("voiceParty", "openEntry"), data.args)
        }

        function test_tags() {
            var page = party()
            var tags = child(page, "tags")
            verify(child(tags, "tag0").checked)
            mouseClick(child(tags, "tag2"))
            compare(fakeCallLog.lastArgs("partyTags", "tabClicked"), [partyTags.get(2).tagId, 2])
            verify(child(tags, "tag2").checked)
            verify(!child(tags, "tag0").checked)
        }

        function test_columns_data() {
            return [
                { tag: "1000 wide", width: 1000, columns: 2 },
                { tag: "1200 wide", width: 1200, columns: 3 },
                { tag: "narrow", width: 300, columns: 1 }
            ]
        }

        function test_columns(data) {
            var page = party()
            page.width = data.width
            compare(child(page, "grid").columns, data.columns)
        }

        function card(page, index) {
            return child(child(page, "grid"), "card" + index)
        }

        function test_cards_data() {
            return [
                { tag: "quick join", index: 0, quick: true, seats: 0, method: "quickJoin", args: [] },
                { tag: "eight seats", index: 1, quick: false, seats: 5, method: "joinParty", args: ["r1", "交友"] },
                { tag: "two seats", index: 2, quick: false, seats: 2, method: "joinParty", args: ["r2", "交友"] }
            ]
        }

        function test_cards(data) {
            var page = party()
            var item = card(page, data.index)
            compare(child(item, "quickJoin").visible, data.quick)
            compare(child(item, "room").visible, !data.quick)
            compare(child(item, "seats").children.length - 1, data.seats)
            mouseClick(child(item, "cardArea"))
            compare(fakeCallLog.callsOf("voiceParty").length, 1)
            compare(fakeCallLog.countOf("voiceParty", data.method), 1)
            if (data.args.length)
                compare(fakeCallLog.lastArgs("voiceParty", data.method), data.args)
        }

        // A first row with a room id is an ordinary card.
        function test_noQuickJoinWithoutAnEmptyFirstId() {
            partyRooms.setSampleRooms([room("r1", 3), room("", 3)], 0)
            var page = party()
            verify(!child(card(page, 0), "quickJoin").visible)
            verify(!child(card(page, 1), "quickJoin").visible)
            mouseClick(child(card(page, 1), "cardArea"))
            compare(fakeCallLog.lastArgs("voiceParty", "joinParty"), ["", "交友"])
        }

        function test_endAsksForMore() {
            var rows = [room("", 0)]
            for (var i = 1; i < 12; ++i)
                rows.push(room("r" + i, 2))
            partyRooms.setSampleRooms(rows, 1)
            var page = party()
            var list = child(page, "rooms")
            verify(list.contentHeight > list.height)
            compare(fakeCallLog.countOf("partyRooms", "qryForMore"), 0)
            list.contentY = list.contentHeight - list.height
            compare(fakeCallLog.countOf("partyRooms", "qryForMore"), 1)
            tryCompare(partyRooms, "roomCount", 16)
        }

        function test_liveForwardsEnterRoom() {
            var page = createTemporaryObject(liveMaker, scene)
            page.enterRoom("live9", 2, 1)
            compare(fakeCallLog.lastArgs("liveRoom", "openLiveRoom"), ["live9", 2, 1])
        }
    }
}
