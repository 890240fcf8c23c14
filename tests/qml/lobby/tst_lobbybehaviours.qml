import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace"
import "qrc:/qml/MainSpace/VoiceParty"
import "qrc:/qml/MainSpace/SystemSetting"

// Lobby-side behaviours: scrolling the lobby closes the ranking drop-down,
// the live-search row's picture by kind, the voice party's countdown row and
// its cards' seats, and the guild window's logo.
Item {
    id: scene

    width: 1080
    height: 760

    TestCase {
        id: testCase

        name: "LobbyBehaviours"
        when: windowShown

        function child(item, name) {
            var found = findChild(item, name)
            verify(found !== null, "no " + name)
            return found
        }

        function init() {
            fakeCallLog.clear()
        }

        // --- the lobby's ranking drop-down ---

        function createLobby() {
            tabBarModel.currentIndex = 1
            tabBarModel.tabClicked(1)
            collectRoomModel.editing = false
            mainView.chatRoomVisible = false
            var component = Qt.createComponent("qrc:/qml/MainSpace/ChatRoomPage/ChatRoomPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            var page = createTemporaryObject(component, scene, { width: 1080, height: scene.height })
            verify(page !== null)
            return page
        }

        function test_scrollClosesRankingDropDown_data() {
            return [
                { tag: "down by the wheel", wheel: -120 },
                { tag: "down by the scroll position", to: 200 },
                { tag: "back up", from: 40, to: 10 }
            ]
        }

        function test_scrollClosesRankingDropDown(data) {
            var page = createLobby()
            var flick = child(page, "pageFlickable")
            tryVerify(function() { return flick.contentHeight > flick.height + 200 })
            if (data.from !== undefined)
                flick.contentY = data.from
            var dropDown = child(page, "tabWindow")
            mouseClick(child(page, "rankNameArea"))
            tryCompare(dropDown, "opened", true)
            var before = flick.contentY
            if (data.wheel !== undefined)
                mouseWheel(flick, flick.width / 2, flick.height - 20, 0, data.wheel)
            else
                flick.contentY = data.to
            tryVerify(function() { return flick.contentY !== before })
            tryCompare(dropDown, "visible", false)
            verify(!dropDown.opened)
        }

        // --- the live-search row's picture ---

        Component {
            id: searchRowMaker

            SearchResultItem {
                width: 300
                height: 60
                img: "qrc:/host/sample/avatar.png"
                title: "房间"
                num: "1001"
            }
        }

        function test_searchRowPicture_data() {
            return [
                { tag: "live room", itemType: 1, width: 65, radius: 4 },
                { tag: "user", itemType: 2, width: 36, radius: 18 },
                { tag: "room", itemType: 0, width: 36, radius: 4 },
                { tag: "another kind", itemType: 3, width: 36, radius: 4 }
            ]
        }

        function test_searchRowPicture(data) {
            var row = createTemporaryObject(searchRowMaker, scene, { itemType: data.itemType })
            var picture = child(row, "picture")
            compare(picture.width, data.width)
            compare(picture.height, 36)
            compare(picture.radius, data.radius)
            compare(picture.x, 16)
            compare(picture.y, (60 - 36) / 2)
            // The picture shows the row's address.
            var shownAt = picture.url !== undefined ? picture.url : picture.source
            compare(String(shownAt), "qrc:/host/sample/avatar.png")
            // The texts start 8 right of the picture.
            compare(child(row, "titleText").x, 16 + data.width + 8)
        }

        // --- the voice party ---

        Component {
            id: partyMaker

            VoiceParty {
                width: scene.width
                height: scene.height
            }
        }

        function room(id, avatars) {
            return { "roomId": id, "roomTitle": "T" + id, "tagName": "交友", "tagColor": "#FF16AEF0",
                     "onlineCount": 10, "seatCount": avatars.length, "seatAvatars": avatars }
        }

        // Before the party starts: when and who, side by side, 72 from the card's top.
        function test_partyCountdownRow() {
            var saved = { time: voiceParty.time, person: voiceParty.person }
            voiceParty.starting = false
            voiceParty.unconfiged = false
            voiceParty.time = "每晚 21:00-23:00"
            voiceParty.person = "已有 7 人报名"
            var page = createTemporaryObject(partyMaker, scene)
            var countdown = child(page, "countdown")
            var time = null
            var person = null
            var stack = [countdown]
            while (stack.length > 0) {
                var next = stack.pop()
                if (next.text === "每晚 21:00-23:00")
                    time = next
                else if (next.text === "已有 7 人报名")
                    person = next
                for (var i = 0; i < next.children.length; ++i)
                    stack.push(next.children[i])
            }
            verify(time !== null && person !== null, "both shown")
            verify(time.visible && person.visible)
            var card = child(page, "countdownCard")
            compare(time.mapToItem(card, 0, 0).y, 72)
            compare(person.mapToItem(card, 0, 0).y, 72)
            compare(person.mapToItem(card, 0, 0).x, time.mapToItem(card, 0, 0).x + time.width + 8)
            verify(Qt.colorEqual(time.color, "#D4D4D5") && Qt.colorEqual(person.color, "#D4D4D5"))
            compare(time.font.pixelSize, 12)
            voiceParty.time = saved.time
            voiceParty.person = saved.person
            voiceParty.starting = true
        }

        function test_partySeatAvatars_data() {
            var a = "qrc:/host/sample/avatar.png"
            var m = "qrc:/host/sample/user_moon.png"
            var s = "qrc:/host/sample/user_star.png"
            return [
                { tag: "three seats, each its own", avatars: [a, m, s] },
                { tag: "seven seats show five", avatars: [s, m, a, m, s, a, a] }
            ]
        }

        // Each seat shows the avatar at its own index.
        function test_partySeatAvatars(data) {
            voiceParty.starting = true
            partyRooms.setSampleRooms([room("r1", data.avatars)], 0)
            var page = createTemporaryObject(partyMaker, scene)
            var card = child(child(page, "grid"), "card0")
            var seats = child(card, "seats")
            var shown = []
            tryVerify(function() { return seats.children.length - 1 === Math.min(5, data.avatars.length) })
            var seatItems = []
            for (var i = 0; i < seats.children.length; ++i)
                if (seats.children[i].width === 48)
                    seatItems.push(seats.children[i])
            seatItems.sort(function(p, q) { return p.x - q.x })
            for (i = 0; i < seatItems.length; ++i) {
                compare(String(seatItems[i].source), "qrc:/resource/main/party_seat.png")
                var avatar = seatItems[i].children[0]
                shown.push(String(avatar.avaImageSource))
            }
            compare(shown, data.avatars.slice(0, 5))
        }

        // --- the guild window's logo ---

        Component {
            id: guildMaker

            MyGuildView {
            }
        }

        function pictureOf(item) {
            return String(item.cacheSource !== undefined ? item.cacheSource
                        : item.url !== undefined ? item.url : item.source)
        }

        function test_guildLogo() {
            var saved = myGuildModel.guildLogo
            myGuildModel.guildLogo = "qrc:/host/sample/avatar.png"
            var window = createTemporaryObject(guildMaker, testCase)
            window.show()
            var logo = child(window, "logo")
            tryCompare(logo.parent, "width", window.width)
            compare(pictureOf(logo), "qrc:/host/sample/avatar.png")
            compare(logo.width, 133)
            compare(logo.height, 133)
            compare(logo.y, 97)
            verify(Math.abs(logo.x - (window.width - 133) / 2) <= 0.5, "centred: " + logo.x)
            // A new logo from the model shows at once.
            myGuildModel.guildLogo = "qrc:/host/sample/user_moon.png"
            compare(pictureOf(logo), "qrc:/host/sample/user_moon.png")
            myGuildModel.guildLogo = saved
        }
    }
}
