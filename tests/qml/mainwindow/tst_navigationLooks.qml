import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/MainSpace"

// The looks of the navigation bar in every state it shows: one navigation
// entry over checked, hovered, pressed and disabled; the five entries'
// pictures and names; the own-room button's two gradients; the membership
// badge; the in-room card's hover picture and close button.
// A TestCase is invisible: the views live in the visible scene.
Item {
    id: scene
    width: 400
    height: 708

    Component {
        id: entryComponent
        NavigateButton {
            btnText: "聊天室"
            btnIconNormal: "qrc:/resource/test/normal.png"
            btnIconCheked: "qrc:/resource/test/checked.png"
        }
    }

    Component {
        id: barComponent
        FormMainViewLeft {
            height: 708
        }
    }

    TestCase {
        id: testCase
        name: "NavigationLooks"
        when: windowShown

        function init() {
            mainView.isVip = true
            mainView.inRoomVisible = true
            mainView.msgRedPointVisible = true
            mainView.avaRedPointVisible = true
            fakeCallLog.clear()
            mouseMove(scene, 390, 700)
        }

        function colourIs(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
        }

        function hover(item) {
            mouseMove(item, item.width / 2, item.height / 2)
        }

        // One entry: highlighted while checked or hovered (each alone), the
        // checked picture and blue name only while checked.
        function test_entryLooks_data() {
            var unchecked = { icon: "qrc:/resource/test/normal.png", text: "#A2A3A5" }
            var checked = { icon: "qrc:/resource/test/checked.png", text: "#16AEF0" }
            function row(state, background, looks) {
                return { tag: state, state: state, background: background, icon: looks.icon, text: looks.text }
            }
            return [
                row("normal", "transparent", unchecked),
                row("hovered", "#0DFFFFFF", unchecked),
                row("pressed", "#0DFFFFFF", unchecked),
                row("disabled", "transparent", unchecked),
                row("checked", "#0DFFFFFF", checked),
                row("checked hovered", "#0DFFFFFF", checked),
                row("checked pressed", "#0DFFFFFF", checked),
                row("checked disabled", "#0DFFFFFF", checked)
            ]
        }

        function test_entryLooks(data) {
            var entry = createTemporaryObject(entryComponent, scene)
            var words = data.state.split(" ")
            if (words.indexOf("checked") !== -1)
                entry.checked = true
            if (words.indexOf("disabled") !== -1)
                entry.enabled = false
            if (words.indexOf("hovered") !== -1 || words.indexOf("pressed") !== -1) {
                hover(entry)
                tryCompare(entry, "hovered", true)
            }
            if (words.indexOf("pressed") !== -1) {
                mousePress(entry, entry.width / 2, entry.height / 2)
                verify(entry.pressed)
            }
            colourIs(entry.background.color, data.background, "background")
            compare(findChild(entry, "navIcon").cacheSource, data.icon)
            colourIs(findChild(entry, "navText").color, data.text, "name")
            if (entry.pressed)
                mouseRelease(entry, entry.width / 2, entry.height / 2)
        }

        function test_entryLayout() {
            var entry = createTemporaryObject(entryComponent, scene)
            compare([entry.width, entry.height], [180, 48])
            verify(entry.checkable)
            compare(entry.background.radius, 8)
            var icon = findChild(entry, "navIcon"), text = findChild(entry, "navText")
            compare([icon.width, icon.height], [28, 28])
            compare(text.text, "聊天室")
            compare(text.font.pixelSize, 16)
            var row = icon.parent
            compare(row.mapToItem(entry, 0, 0).x, 15)
            compare(row.spacing, 10)
            // The hand over the whole entry, clicks still reaching it.
            var hand = null
            for (var i = 0; i < entry.children.length; ++i)
                if (entry.children[i].cursorShape === Qt.PointingHandCursor)
                    hand = entry.children[i]
            verify(hand !== null)
            compare(hand.acceptedButtons, Qt.NoButton)
            compare([hand.width, hand.height], [180, 48])
        }

        // The five entries of the bar: name, and picture unchecked and checked.
        function test_barEntries_data() {
            var base = "qrc:/resource/main/"
            return [
                { tag: "chat rooms", name: "navChatRoom", text: "聊天室",
                  normal: base + "icon_sidebar_chatroom_normal.png", checked: base + "icon_sidebar_chatroom_check.png" },
                { tag: "voice party", name: "navParty", text: "声音派对",
                  normal: base + "party_icon.png", checked: base + "party_hot.png" },
                { tag: "lives", name: "navLive", text: "直播",
                  normal: base + "icon_sidebar_live_normal.png", checked: base + "icon_sidebar_live_check.png" },
                { tag: "dispatch", name: "navOrderRoom", text: "派单大厅",
                  normal: base + "icon_sidebar_orderRoom_normal.png", checked: base + "icon_sidebar_orderRoom_checked.png" },
                { tag: "messages", name: "navMsgCenter", text: "消息中心",
                  normal: base + "icon_sidebar_im.png", checked: base + "icon_sidebar_im_check.png" }
            ]
        }

        function test_barEntries(data) {
            var bar = createTemporaryObject(barComponent, scene)
            var entry = findChild(bar, data.name)
            compare(findChild(entry, "navText").text, data.text)
            // Only the chat rooms entry starts checked.
            compare(entry.checked, data.name === "navChatRoom")
            entry.checked = false
            compare(findChild(entry, "navIcon").cacheSource, data.normal)
            entry.checked = true
            compare(findChild(entry, "navIcon").cacheSource, data.checked)
            // Unselecting the tab leaves the normal picture.
            mainView.unselectedTab()
            verify(!entry.checked)
            compare(findChild(entry, "navIcon").cacheSource, data.normal)
        }

        // The own-room button: its gradient stops, replaced while hovered.
        function test_myHomeGradient_data() {
            return [
                { tag: "normal", hovered: false, stops: ["#50B4FF", "#9B7BFF", "#FF4FDE", "#FF8922"] },
                { tag: "hovered", hovered: true, stops: ["#28A0F9", "#744FE8", "#F033CD", "#F68631"] }
            ]
        }

        function test_myHomeGradient(data) {
            var bar = createTemporaryObject(barComponent, scene)
            var button = findChild(bar, "myHomeButton")
            var gradient = findChild(bar, "myHomeGradient")
            if (data.hovered)
                hover(button)
            var stops = gradient.gradient.stops
            compare(stops.length, 4)
            var positions = [0, 0.4, 0.6, 1]
            for (var i = 0; i < 4; ++i) {
                compare(stops[i].position, positions[i])
                colourIs(stops[i].color, data.stops[i], "stop " + i)
            }
            compare(gradient.start, Qt.point(0, 0))
            compare(gradient.end, Qt.point(104, 20))
        }

        function test_vipBadge_data() {
            return [
                { tag: "member", vip: true, picture: "qrc:/resource/main/icon_pcvips_nor.png" },
                { tag: "not a member", vip: false, picture: "qrc:/resource/main/icon_pcvips_dis.png" }
            ]
        }

        function test_vipBadge(data) {
            mainView.isVip = data.vip
            var bar = createTemporaryObject(barComponent, scene)
            var badge = findChild(bar, "vipBadge")
            compare(String(badge.source), data.picture)
            compare(badge.height, 18)
            compare(badge.fillMode, Image.PreserveAspectFit)
        }

        // The in-room card: the reopen picture only while the room picture is
        // hovered; the close button's picture by hover.
        function test_inRoomCard_data() {
            return [
                { tag: "pointer away", over: "", reopen: false, close: "qrc:/resource/main/icon_inroom_close.png" },
                { tag: "over the room picture", over: "pictureHover", reopen: true, close: "qrc:/resource/main/icon_inroom_close.png" },
                { tag: "over the close button", over: "closeRoomButton", reopen: false, close: "qrc:/resource/main/icon_inroom_close_hover.png" }
            ]
        }

        function test_inRoomCard(data) {
            var bar = createTemporaryObject(barComponent, scene)
            var card = findChild(bar, "inRoomCard")
            verify(card.visible)
            colourIs(card.color, "#2D2E33", "card")
            compare([card.width, card.height, card.radius], [176, 80, 4])
            if (data.over)
                hover(findChild(bar, data.over))
            tryCompare(findChild(bar, "reopenPicture"), "visible", data.reopen)
            var close = findChild(bar, "closeRoomButton")
            compare(close.background.cacheSource, data.close)
            compare([close.width, close.height], [20, 20])
        }
    }
}
