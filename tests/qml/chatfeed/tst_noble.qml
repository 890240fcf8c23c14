import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Noble"

// Noble privileges: the input row's speech menu, a flying barrage and the
// noble pop-up.
// The test window is as large as this scene, so the pointer's hover lands.
Item {
    id: scene

    width: 900
    height: 700

    TestCase {
        id: testCase

        name: "Noble"
        when: windowShown

        Component {
            id: menuHost

            Item {
                property alias menu: menu

                width: 400
                height: 400

                Item {
                    x: 100
                    y: 300
                    width: 35
                    height: 35

                    SelectMsgMode {
                        id: menu
                        y: -height - 4
                    }
                }
            }
        }

        Component {
            id: barrageComponent

            NobleBarrageView {
                startX: 425
                content: "晚上好"
                avatar: "qrc:/host/sample/avatar.png"
                icon: "qrc:/host/sample/noble_icon.png"
                superRank: "7"
            }
        }

        Component {
            id: popupHost

            Item {
                property alias popup: popup
                property alias inner: inner

                anchors.fill: parent

                Rectangle {
                    id: inner
                    x: 200
                    y: 100
                    width: 600
                    height: 500
                    color: "#1D1D33"
                }

                NoblePopupView {
                    id: popup
                    parentWin: inner
                }
            }
        }

        function init() {
            fakeCallLog.clear()
            nobleLogicHandler.mode = 0
            nobleLogicHandler.barrageAmount = "剩余3条"
            nobleLogicHandler.noblePopup.visible = false
            nobleLogicHandler.noblePopup.overdue = false
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found !== null, name)
            return found
        }

        function hover(item) {
            mouseMove(item, item.width / 2, item.height / 2)
        }

        // --- the speech menu ---

        function openMenu() {
            var host = createTemporaryObject(menuHost, scene)
            verify(host !== null)
            host.menu.open()
            tryCompare(host.menu, "opened", true)
            return host.menu
        }

        function rowLook(menu, index) {
            var row = child(menu.contentItem, "modeRow" + index)
            return {
                row: row,
                highlighted: row.highlighted,
                color: String(child(row, "label").color),
                icon: String(child(row, "icon").source),
                background: String(row.color)
            }
        }

        function test_menuSize_data() {
            return [
                { tag: "no badge", amount: "", width: 120 },
                { tag: "a short badge", amount: "3", width: 120 },
                { tag: "a badge wider than the menu", amount: "剩余3条", width: -1 },
                { tag: "a long badge", amount: "剩余12345条", width: -1 }
            ]
        }

        // 120 wide unless a row needs more; the badge always fits, as far
        // from the right edge as the icon is from the left.
        function test_menuSize(data) {
            nobleLogicHandler.barrageAmount = data.amount
            var menu = openMenu()
            var panel = child(menu.contentItem, "panel")
            if (data.width > 0)
                compare(menu.width, data.width)
            else
                verify(menu.width > 120, "widened: " + menu.width)
            compare(panel.width, menu.width)
            var badge = child(rowLook(menu, 1).row, "badge")
            if (badge.visible) {
                var right = badge.mapToItem(panel, badge.width, 0).x
                verify(right <= panel.width - menu.itemLeftMargin, "badge ends at " + right + " of " + panel.width)
                if (data.width < 0)
                    compare(Math.round(panel.width - menu.itemLeftMargin - right), 0)
            }
            compare(panel.height, 80)
            var arrow = child(menu.contentItem, "arrow")
            compare(arrow.x, 11)
            compare(arrow.y, 80)
            compare(menu.height, 80 + arrow.height)
        }

        function test_menuHighlight_data() {
            return [
                { tag: "normal speech, no hover", mode: 0, hover: -1, lit: [true, false] },
                { tag: "barrage, no hover", mode: 1, hover: -1, lit: [false, true] },
                { tag: "normal speech, hovering barrage", mode: 0, hover: 1, lit: [true, true] },
                { tag: "barrage, hovering normal speech", mode: 1, hover: 0, lit: [true, true] },
                { tag: "barrage, hovering barrage", mode: 1, hover: 1, lit: [false, true] }
            ]
        }

        function test_menuHighlight(data) {
            nobleLogicHandler.mode = data.mode
            var menu = openMenu()
            if (data.hover >= 0) {
                hover(rowLook(menu, data.hover).row)
                tryCompare(menu, "hoveredIndex", data.hover)
            }
            var icons = [["qrc:/resource/chatroom/noble/normal.png", "qrc:/resource/chatroom/noble/normal_hover.png"],
                         ["qrc:/resource/chatroom/noble/noble.png", "qrc:/resource/chatroom/noble/noble_hover.png"]]
            for (var i = 0; i < 2; ++i) {
                var look = rowLook(menu, i)
                compare(look.highlighted, data.lit[i], "row " + i)
                verify(Qt.colorEqual(look.color, data.lit[i] ? "#FF16AEF0" : "#FFE8E8E9"), "row " + i)
                compare(look.icon, icons[i][data.lit[i] ? 1 : 0])
                // Only the hovered row is filled.
                verify(Qt.colorEqual(look.background, i === data.hover ? "#FF333439" : "transparent"), "row " + i)
            }
        }

        function test_menuBadge_data() {
            return [
                { tag: "an amount", amount: "剩余3条", shown: true },
                { tag: "empty", amount: "", shown: false }
            ]
        }

        function test_menuBadge(data) {
            nobleLogicHandler.barrageAmount = data.amount
            var menu = openMenu()
            var badges = [child(rowLook(menu, 0).row, "badge"), child(rowLook(menu, 1).row, "badge")]
            compare(badges[0].visible, false)
            compare(badges[1].visible, data.shown)
        }

        function test_menuChoice_data() {
            return [
                { tag: "barrage", from: 0, row: 1 },
                { tag: "normal speech", from: 1, row: 0 },
                { tag: "the current mode", from: 1, row: 1 }
            ]
        }

        function test_menuChoice(data) {
            nobleLogicHandler.mode = data.from
            var menu = openMenu()
            var row = rowLook(menu, data.row).row
            hover(row)
            tryCompare(menu, "hoveredIndex", data.row)
            mouseClick(row)
            compare(nobleLogicHandler.mode, data.row)
            tryCompare(menu, "opened", false)
            compare(menu.hoveredIndex, -1)
        }

        // --- the barrage ---

        function createBarrage(properties) {
            var barrage = createTemporaryObject(barrageComponent, scene, properties || {})
            verify(barrage !== null)
            return barrage
        }

        function test_barrageLook_data() {
            return [
                { tag: "noble", super: false, margin: 6, picture: "qrc:/resource/chatroom/noble/emperor_bk.png" },
                { tag: "super noble", super: true, margin: 10, picture: "qrc:/resource/chatroom/noble/super_emperor_bk.png" }
            ]
        }

        function test_barrageLook(data) {
            var barrage = createBarrage({ issuper: data.super })
            compare(barrage.visible, false)
            compare(barrage.x, 425)
            var background = child(barrage, "background")
            compare(String(background.source), data.picture)
            compare(background.cache, false)
            tryCompare(background, "status", BorderImage.Ready)
            var row = child(barrage, "contentRow")
            compare(row.leftPadding, data.margin)
            compare(row.y, 3)
            // Laid out in the picture's pixels and scaled to 28 high: on screen
            // the frame is as wide as the content.
            var pictureScale = background.sourceSize.width / 72
            compare(background.width, row.width * pictureScale)
            compare(background.scale, 28 / background.sourceSize.height)
            fuzzyCompare(barrage.width, row.width * pictureScale * 28 / background.sourceSize.height, 0.01)
            compare(background.border.left, 11 * pictureScale)
            compare(background.border.right, background.sourceSize.width - 11 * pictureScale - 4)
            compare(background.border.top, background.sourceSize.height / 2)
            // The badge is shown 18 high.
            compare(child(barrage, "tagSlot").height, 18)
            compare(child(barrage, "nobleTag").rank, 7)
            compare(child(barrage, "nobleTag").isSuper, data.super)

            // Flying, the badge shows in the row.
            barrage.playing = true
            compare(child(barrage, "tagSlot").visible, true)
            child(barrage, "flight").stop()
        }

        function test_barragePass() {
            var barrage = createBarrage()
            // The pass is measured on the frame's width when it starts.
            tryVerify(function() { return child(barrage, "nobleTag").width > 0 })
            var flight = child(barrage, "flight")
            var finished = createTemporaryObject(signalSpyComponent, testCase, { target: barrage, signalName: "finished" })
            barrage.playing = true
            compare(barrage.visible, true)
            compare(flight.running, true)
            compare(flight.duration, 8000)
            compare(barrage.x, 425)
            compare(flight.easing.type, Easing.Linear)
            tryVerify(function() { return barrage.x < 425 })

            // Set again while flying: the pass goes on from where it is.
            barrage.playing = false
            barrage.playing = true
            compare(flight.running, true)
            var x = barrage.x
            verify(x < 425)
            wait(50)
            verify(barrage.x <= x)
            compare(finished.count, 0)

            flight.complete()
            compare(finished.count, 1)
            compare(barrage.x, -child(barrage, "background").width)
        }

        function test_barrageFrameGrowsInFlight() {
            // The badge's picture may arrive after the pass began: the frame
            // widens, and the pass must still carry all of it off the screen.
            var barrage = createBarrage({ icon: "" })
            var background = child(barrage, "background")
            var flight = child(barrage, "flight")
            barrage.playing = true
            var narrow = background.width
            barrage.icon = "qrc:/host/sample/noble_icon.png"
            tryVerify(function() { return background.width > narrow })
            flight.complete()
            compare(barrage.x, -background.width)
        }

        function test_barrageNextPass() {
            var barrage = createBarrage()
            var flight = child(barrage, "flight")
            var finished = createTemporaryObject(signalSpyComponent, testCase, { target: barrage, signalName: "finished" })
            barrage.playing = true
            flight.complete()
            // The owner lets the lane go, then sets it flying again.
            barrage.playing = false
            compare(barrage.visible, false)
            barrage.playing = true
            compare(flight.running, true)
            compare(barrage.x, 425)
            flight.complete()
            compare(finished.count, 2)
        }

        Component {
            id: signalSpyComponent

            SignalSpy {
            }
        }

        // --- the noble pop-up ---

        function createPopup() {
            var host = createTemporaryObject(popupHost, scene)
            verify(host !== null)
            return host
        }

        function test_popupShownCentred() {
            var host = createPopup()
            var popup = host.popup
            compare(popup.visible, false)
            nobleLogicHandler.noblePopup.visible = true
            tryCompare(popup, "visible", true)
            compare(popup.width, 270)
            compare(popup.height, child(popup.contentItem, "content").height)
            verify(popup.height > 124 + 32)
            var centre = host.inner.mapToGlobal(300, 250)
            fuzzyCompare(popup.x + popup.width / 2, centre.x, 1)
            fuzzyCompare(popup.y + popup.height / 2, centre.y, 1)
            tryCompare(popup, "active", true)
            popup.closeWindow()
        }

        function test_popupLook_data() {
            return [
                { tag: "open", overdue: false, button: "开通贵族", imageMargin: 22 },
                { tag: "renew", overdue: true, button: "续费贵族", imageMargin: 8 }
            ]
        }

        function test_popupLook(data) {
            nobleLogicHandler.noblePopup.overdue = data.overdue
            var popup = createPopup().popup
            var content = popup.contentItem
            compare(popup.isOverdue, data.overdue)
            compare(child(content, "overdueMark").visible, data.overdue)
            compare(child(content, "descLine").visible, !data.overdue)
            compare(child(content, "nobleButton").text, data.button)
            compare(child(content, "nobleImage").y, data.imageMargin)
            compare(child(content, "nobleImage").height, 124)
            compare(child(content, "title").text, nobleLogicHandler.noblePopup.title)
            compare(child(content, "subTitle").width, 270 - 48)
            compare(child(content, "subTitle").wrapMode, Text.WrapAnywhere)
        }

        function test_popupButton() {
            var popup = createPopup().popup
            nobleLogicHandler.noblePopup.visible = true
            tryCompare(popup, "visible", true)
            mouseClick(child(popup.contentItem, "nobleButton"))
            compare(fakeCallLog.countOf("nobleLogicHandler.noblePopup", "onBtnClicked"), 1)
            // The pop-up stays until the user closes it.
            compare(popup.visible, true)
            popup.closeWindow()
        }

        function test_popupCloses_data() {
            return [
                { tag: "close button", how: "button" },
                { tag: "losing activation", how: "deactivate" },
                { tag: "room destroyed", how: "room" }
            ]
        }

        function test_popupCloses(data) {
            var popup = createPopup().popup
            nobleLogicHandler.noblePopup.visible = true
            tryCompare(popup, "visible", true)
            if (data.how === "button") {
                mouseClick(child(popup.contentItem, "closeButton"))
            } else if (data.how === "deactivate") {
                tryCompare(popup, "active", true)
                // A click on the room activates the room's window.
                scene.Window.window.requestActivate()
            } else {
                mainView.chatRoomDestoryed()
            }
            tryCompare(popup, "visible", false)
            compare(nobleLogicHandler.noblePopup.visible, false)

            // The flag went down, so the logic's next raise shows it again.
            nobleLogicHandler.noblePopup.visible = true
            tryCompare(popup, "visible", true)
            popup.closeWindow()
            compare(nobleLogicHandler.noblePopup.visible, false)
        }
    }
}
