import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/SingList"

// The sing order: its entry, the queue window for the owner and the audience,
// the move dialog and the public notice.
Item {
    id: scene

    width: 400
    height: 200

    Component {
        id: entryMaker

        SingListEntry {}
    }

    TestCase {
        id: testCase

        name: "SingOrder"
        when: windowShown

        property var rows: []

        function row(uid, playDesc, isSing, songName, bossUid) {
            return { "uid": uid, "name": "N" + uid, "avartar": "", "seatIcon": "1号麦", "tagUrl": "",
                     "isSing": isSing, "playDesc": playDesc, "songName": songName, "songId": "s" + uid,
                     "bossUid": bossUid, "bossAvatar": "" }
        }

        function fillQueue(count) {
            singOrderListModel.clear()
            var all = [row("u0", "", false, "晴天", "10000"),
                       row("u1", "深夜电台", true, "", ""),
                       row("u2", "", false, "后来", "30002"),
                       row("u3", "暂无歌单", true, "", ""),
                       row("u4", "", false, "", "30003")]
            for (var i = 0; i < count; ++i)
                singOrderListModel.append(all[i])
            singOrderModel.waitListCount = count
        }

        function init() {
            singOrderModel.loginUid = "10000"
            singOrderModel.ownerType = true
            singOrderModel.tagIndex = -1
            singOrderModel.newOrder = true
            singOrderModel.curSingUid = "20001"
            singOrderModel.nextSingUid = "20002"
            singOrderModel.isSing = false
            singOrderModel.bossId = "30001"
            singOrderModel.curSingDesc = "夏日民谣"
            singOrderModel.noticeMsg = "今晚的麦序"
            fillQueue(5)
            fakeCallLog.clear()
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found !== null, "no " + name)
            return found
        }

        function createEntry() {
            var entry = createTemporaryObject(entryMaker, scene)
            verify(entry !== null)
            return entry
        }

        // The queue window, shown and drawn.
        function openList() {
            var entry = createEntry()
            var list = child(entry, "singOrderList")
            list.showAndActive()
            tryCompare(list, "visible", true)
            waitForRendering(list.contentItem)
            return list
        }

        function queueRow(list, index) {
            var queue = child(list, "queue")
            tryVerify(function() { return queue.itemAtIndex(index) !== null })
            var item = queue.itemAtIndex(index)
            // Rows fade in and slide to their place.
            tryCompare(item, "opacity", 1)
            return item
        }

        function methods() {
            return fakeCallLog.callsOf("singOrderModel").map(function(c) { return c.method })
        }

        function test_bubble_data() {
            return [
                { tag: "a new order", newOrder: true },
                { tag: "no new order", newOrder: false }
            ]
        }

        // The bubble shows with a new order; its place is kept while hidden.
        function test_bubble(data) {
            singOrderModel.newOrder = data.newOrder
            var entry = createEntry()
            var bubble = child(entry, "orderBubble")
            var button = child(entry, "entryButton")
            compare(bubble.visible, data.newOrder)
            compare(button.mapToItem(entry, 0, 0).y, bubble.height + 8)
            if (!data.newOrder)
                return
            mouseClick(bubble, 20, 10)
            compare(methods(), ["onOrderBubbleClick"])
            mouseClick(child(bubble, "closeButton"))
            verify(!bubble.visible)
            compare(methods(), ["onOrderBubbleClick"])
            compare(button.mapToItem(entry, 0, 0).y, bubble.height + 8)
            // A later order shows it again.
            singOrderModel.newOrder = false
            singOrderModel.newOrder = true
            verify(bubble.visible)
            singOrderModel.newOrder = false
            verify(!bubble.visible)
        }

        function test_entryButtonOpensTheList() {
            var entry = createEntry()
            var list = child(entry, "singOrderList")
            verify(!list.visible)
            mouseClick(child(entry, "entryButton"))
            verify(!singOrderModel.newOrder)
            compare(methods(), ["onOpenSingEntry"])
            tryCompare(list, "visible", true)
            verify(!child(entry, "orderBubble").visible)
        }

        function test_modelShowsAndHidesTheList() {
            var entry = createEntry()
            var list = child(entry, "singOrderList")
            singOrderModel.signalViewShow(true)
            tryCompare(list, "visible", true)
            singOrderModel.signalViewShow(false)
            tryCompare(list, "visible", false)
        }

        function test_layoutByRole_data() {
            return [
                { tag: "owner", owner: true, tagIndex: -1, area: 284, list: 228, ownerParts: true,
                  empty: "当前无麦序" },
                { tag: "audience without an order", owner: false, tagIndex: -1, area: 481, list: 425,
                  ownerParts: false, empty: "当前无麦序，点歌就可以马上开唱啦~" },
                { tag: "audience with an order", owner: false, tagIndex: 2, area: 481, list: 377,
                  ownerParts: false, empty: "当前无麦序，点歌就可以马上开唱啦~" }
            ]
        }

        function test_layoutByRole(data) {
            singOrderModel.ownerType = data.owner
            singOrderModel.tagIndex = data.tagIndex
            var list = openList()
            compare(child(list, "queueArea").height, data.area)
            var queue = child(list, "queue")
            compare(queue.height, data.list)
            verify(queue.visible)
            verify(!child(list, "emptyQueue").visible)
            compare(child(list, "seatPanel").visible, data.ownerParts)
            compare(child(list, "clearButton").visible, data.ownerParts)
            compare(child(list, "noticeButton").visible, data.ownerParts)
            compare(child(queueRow(list, 0), "stageButton").visible, data.ownerParts)
            compare(child(list, "queueTitle").text, "待唱名单(5)")

            fillQueue(0)
            verify(!queue.visible)
            verify(child(list, "emptyQueue").visible)
            compare(child(list, "emptyText").text, data.empty)
            // Only the owner may take the singer off while nobody waits.
            compare(child(list, "removeSinger").visible, data.owner)
        }

        function test_orderBar_data() {
            return [
                { tag: "no order", tagIndex: -1, bar: false },
                { tag: "singing now", tagIndex: 0, bar: true, reward: true },
                { tag: "next", tagIndex: 1, bar: true, reward: false, text: "你的点歌 将在下一个演唱" },
                { tag: "third", tagIndex: 3, bar: true, reward: false, text: "你的点歌 将在第3个演唱" }
            ]
        }

        function test_orderBar(data) {
            singOrderModel.ownerType = false
            singOrderModel.tagIndex = data.tagIndex
            var list = openList()
            var bar = child(list, "orderBar")
            compare(bar.visible, data.bar)
            if (!data.bar)
                return
            compare(child(list, "singingNow").visible, data.reward)
            compare(child(list, "orderPlace").parent.visible, !data.reward)
            if (data.reward) {
                mouseClick(child(list, "rewardButton"))
                compare(methods(), ["onRewardcurSinger"])
            } else {
                compare(child(list, "orderPlace").text, data.text)
            }
        }

        function test_ownerNeedsSingersToClearOrSend() {
            var list = openList()
            var clear = child(list, "clearButton")
            var notice = child(list, "noticeButton")
            verify(clear.enabled && notice.enabled)
            singOrderModel.curSingUid = ""
            verify(clear.enabled && notice.enabled)
            singOrderModel.nextSingUid = ""
            verify(!clear.enabled && !notice.enabled)
        }

        function test_clearList() {
            var list = openList()
            mouseClick(child(list, "clearButton"))
            compare(methods(), ["onPosition", "onClearMicList"])
            compare(fakeCallLog.lastArgs("singOrderModel", "onPosition"), [list.x, list.y, 400, 645])
        }

        // Each row's click by its play list (row 3 has none), also on the avatar.
        function test_rowClick_data() {
            return [
                { tag: "ordered song", index: 0, opens: true },
                { tag: "play list", index: 1, opens: true },
                { tag: "no play list", index: 3, opens: false }
            ]
        }

        function test_rowClick(data) {
            var list = openList()
            var item = queueRow(list, data.index)
            mouseClick(item, 60, 30)
            compare(fakeCallLog.callsOf("singOrderModel", "onSingOpeView").length, data.opens ? 1 : 0)
            if (data.opens)
                compare(fakeCallLog.lastArgs("singOrderModel", "onSingOpeView"), ["u" + data.index, data.index])
            compare(item.cursorShape, data.opens ? Qt.PointingHandCursor : Qt.ForbiddenCursor)
        }

        function test_rowSongLine_data() {
            return [
                { tag: "ordered", index: 0, text: "点歌： 晴天" },
                { tag: "play list", index: 1, text: "歌单： 深夜电台" },
                { tag: "no play list", index: 3, text: "歌单： 暂无" },
                { tag: "no song", index: 4, text: "点歌： 暂无" }
            ]
        }

        function test_rowSongLine(data) {
            var list = openList()
            compare(child(queueRow(list, data.index), "songLine").text, data.text)
        }

        function test_rowOperations_data() {
            return [
                { tag: "stage", index: 0, button: "stageButton",
                  calls: ["onPosition", "onSingOpeStage"], args: ["u0", "10000", "su0", 0] },
                { tag: "remove", index: 2, button: "removeButton",
                  calls: ["onPosition", "onSingOpeDelete"], args: ["u2", "30002", "su2", 2] }
            ]
        }

        function test_rowOperations(data) {
            var list = openList()
            var item = queueRow(list, data.index)
            mouseClick(child(item, data.button))
            compare(methods(), data.calls)
            compare(fakeCallLog.lastArgs("singOrderModel", data.calls[1]), data.args)
        }

        function test_rowMoveOpensTheMoveDialog() {
            var list = openList()
            var item = queueRow(list, 2)
            verify(findChild(item, "stageButton") === null)
            mouseClick(child(item, "moveButton"))
            var dialog = child(list, "tryMoveSinger")
            tryCompare(dialog, "visible", true)
            compare([dialog.nIndex, dialog.uid, dialog.count, dialog.bossId, dialog.songId],
                    [2, "u2", 5, "30002", "su2"])
            compare(methods(), ["onJumpMicClicked"])
            dialog.close()
        }

        function test_rowOrderer_data() {
            return [
                { tag: "my own order", index: 0, mine: true },
                { tag: "another's order", index: 2, mine: false }
            ]
        }

        function test_rowOrderer(data) {
            var list = openList()
            var item = queueRow(list, data.index)
            compare(child(item, "myOrder").visible, data.mine)
            compare(child(item, "boss").visible, !data.mine)
            if (data.mine)
                return
            mouseClick(child(item, "boss"))
            verify(!list.visible)
            compare(fakeCallLog.lastArgs("singOrderModel", "onOpenUserCard"), ["30002", 2])
        }

        function test_playListRowsShowNoOrderer() {
            var list = openList()
            var item = queueRow(list, 1)
            verify(!child(item, "myOrder").visible)
            verify(!child(item, "boss").visible)
        }

        function test_cardBossOpensUserCard() {
            var list = openList()
            var boss = child(list, "cardBoss")
            verify(boss.visible)
            verify(!child(list, "cardMyOrder").visible)
            mouseClick(boss)
            verify(!list.visible)
            compare(fakeCallLog.lastArgs("singOrderModel", "onOpenUserCard"), ["30001", 0])
        }

        function test_cardSongLine_data() {
            return [
                { tag: "ordered song", isSing: false, desc: "夏日民谣", text: "点歌： 晴天", clickable: true },
                { tag: "play list", isSing: true, desc: "夏日民谣", text: "歌单： 夏日民谣", clickable: true },
                { tag: "no play list", isSing: true, desc: "暂无歌单", text: "歌单： 暂无", clickable: false }
            ]
        }

        function test_cardSongLine(data) {
            singOrderModel.isSing = data.isSing
            singOrderModel.curSingDesc = data.desc
            singOrderModel.songName = "晴天"
            var list = openList()
            var line = child(list, "cardSong")
            compare(line.text, data.text)
            mouseClick(line)
            compare(fakeCallLog.callsOf("singOrderModel", "onSingOpeView").length, data.clickable ? 1 : 0)
            if (data.clickable)
                compare(fakeCallLog.lastArgs("singOrderModel", "onSingOpeView"), ["20001", 0])
        }

        function test_noSingerCard() {
            singOrderModel.curSingUid = ""
            var list = openList()
            verify(child(list, "noSingerCard").visible)
            verify(!child(list, "singerCard").visible)
        }

        function test_removeSingerWithEmptyQueue() {
            fillQueue(0)
            fakeCallLog.clear()
            var list = openList()
            mouseClick(child(list, "removeSinger"))
            compare(methods(), ["onPosition", "onRemoveCurSing"])
        }

        // Keys typed one at a time into the move field of a queue of 5.
        function test_moveField_data() {
            return [
                { tag: "a place in the queue", keys: [Qt.Key_3], text: "3", warning: "" },
                { tag: "one past the end", keys: [Qt.Key_6], text: "5", warning: "当前最大麦序为5" },
                { tag: "7 refused", keys: [Qt.Key_7], text: "", warning: "" },
                { tag: "9 refused", keys: [Qt.Key_9], text: "", warning: "" },
                { tag: "refused after a digit", keys: [Qt.Key_2, Qt.Key_8], text: "2", warning: "" },
                { tag: "no letters", keys: [Qt.Key_A], text: "", warning: "" },
                { tag: "0 cleared", keys: [Qt.Key_0], text: "", warning: "请输入麦序数字" },
                { tag: "emptied", keys: [Qt.Key_4, Qt.Key_Backspace], text: "", warning: "请输入麦序数字" }
            ]
        }

        function test_moveField(data) {
            var list = openList()
            mouseClick(child(queueRow(list, 2), "moveButton"))
            var dialog = child(list, "tryMoveSinger")
            tryCompare(dialog, "visible", true)
            var field = child(dialog, "placeField")
            tryCompare(field, "activeFocus", true)
            for (var i = 0; i < data.keys.length; ++i)
                keyClick(data.keys[i])
            compare(field.text, data.text)
            var warning = child(dialog, "warning")
            compare(warning.visible, data.warning !== "")
            if (data.warning !== "")
                compare(warning.text, data.warning)
            compare(child(dialog, "confirmButton").enabled, data.text !== "")
            dialog.close()
        }

        function test_moveConfirm_data() {
            return [
                { tag: "button", key: 0 },
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter", key: Qt.Key_Enter }
            ]
        }

        function test_moveConfirm(data) {
            var list = openList()
            mouseClick(child(queueRow(list, 2), "moveButton"))
            var dialog = child(list, "tryMoveSinger")
            tryCompare(dialog, "visible", true)
            tryCompare(child(dialog, "placeField"), "activeFocus", true)
            keyClick(Qt.Key_1)
            if (data.key)
                keyClick(data.key)
            else
                mouseClick(child(dialog, "confirmButton"))
            compare(fakeCallLog.lastArgs("singOrderModel", "onSingOpeInsert"), ["u2", "30002", "su2", 2, "1"])
            verify(!dialog.visible)
        }

        function test_moveCancel() {
            var list = openList()
            mouseClick(child(queueRow(list, 2), "moveButton"))
            var dialog = child(list, "tryMoveSinger")
            tryCompare(dialog, "visible", true)
            mouseClick(child(dialog, "cancelButton"))
            verify(!dialog.visible)
            compare(fakeCallLog.countOf("singOrderModel", "onSingOpeInsert"), 0)
        }

        function openNotice(list) {
            mouseClick(child(list, "noticeButton"))
            var dialog = child(list, "screenMsgSend")
            tryCompare(dialog, "visible", true)
            verify(!child(list, "content").enabled)
            return dialog
        }

        function test_noticeStartsWithTheModelsNotice() {
            var list = openList()
            var dialog = openNotice(list)
            compare(methods(), ["onScreenMsgEntry"])
            compare(child(dialog, "editor").text, "今晚的麦序")
            compare(child(dialog, "counter").text, "55")
            dialog.close()
        }

        function test_noticeLimit_data() {
            var base = "一二三四五六七八九十"
            var fifty = base + base + base + base + base
            return [
                { tag: "empty", start: "", insert: "", text: "", counter: "60" },
                { tag: "to the limit", start: fifty, insert: "ABCDEFGHIJ", text: fifty + "ABCDEFGHIJ", counter: "0" },
                { tag: "past the limit", start: fifty + "12345678", insert: "abcd", text: fifty + "12345678ab",
                  counter: "0" },
                { tag: "past the limit in the middle", start: "xy" + fifty + "1234567", insert: "abcd",
                  at: 1, text: "xa" + "y" + fifty + "1234567", counter: "0", cursor: 2 }
            ]
        }

        function test_noticeLimit(data) {
            singOrderModel.noticeMsg = data.start
            var list = openList()
            var dialog = openNotice(list)
            var editor = child(dialog, "editor")
            var at = data.at !== undefined ? data.at : editor.length
            editor.cursorPosition = at
            editor.insert(at, data.insert)
            compare(editor.text, data.text)
            compare(child(dialog, "counter").text, data.counter)
            compare(child(dialog, "placeholder").visible, data.text === "")
            if (data.cursor !== undefined)
                compare(editor.cursorPosition, data.cursor)
            dialog.close()
        }

        function test_noticeSend_data() {
            return [
                { tag: "button", key: 0 },
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter", key: Qt.Key_Enter }
            ]
        }

        function test_noticeSend(data) {
            var list = openList()
            var dialog = openNotice(list)
            var editor = child(dialog, "editor")
            editor.text = "新的公告"
            if (data.key) {
                editor.forceActiveFocus()
                tryCompare(editor, "activeFocus", true)
                keyClick(data.key)
            } else {
                mouseClick(child(dialog, "sendButton"))
            }
            compare(fakeCallLog.lastArgs("singOrderModel", "onScreenMsgSend"), ["新的公告"])
            verify(!dialog.visible)
            verify(child(list, "content").enabled)
        }

        function test_noticeClosedAnyWayEnablesTheList_data() {
            return [
                { tag: "close button" },
                { tag: "hidden" }
            ]
        }

        function test_noticeClosedAnyWayEnablesTheList(data) {
            var list = openList()
            var dialog = openNotice(list)
            if (data.tag === "hidden")
                dialog.hide()
            else
                mouseClick(child(dialog, "closeButton"))
            verify(!dialog.visible)
            verify(child(list, "content").enabled)
            compare(fakeCallLog.countOf("singOrderModel", "onScreenMsgSend"), 0)
        }

        function test_tipClosesWhenThePointerMovesOn_data() {
            return [
                { tag: "near its corner", x: 6, y: 6, open: true },
                { tag: "to the right", x: 12, y: 4, open: false },
                { tag: "below", x: 4, y: 12, open: false }
            ]
        }

        function test_tipClosesWhenThePointerMovesOn(data) {
            var list = openList()
            var tip = child(list, "singTips")
            tip.setTextTips("麦序提示")
            compare(tip.width, child(tip, "tipText").implicitWidth + 16)
            compare(tip.height, child(tip, "tipText").implicitHeight + 4)
            tip.open()
            tryCompare(tip, "opened", true)
            var area = child(tip.contentItem, "tipArea")
            mouseMove(area, 2, 2)
            mouseMove(area, data.x, data.y)
            tryCompare(tip, "visible", data.open)
        }

        function test_seats_data() {
            return [
                { tag: "occupied", index: 0, occupied: true, uid: "20001", seatType: 1 },
                { tag: "empty", index: 2, occupied: false }
            ]
        }

        function test_seats(data) {
            var list = openList()
            var cell = child(child(list, "seats"), "seat" + data.index)
            var add = child(cell, "addButton")
            compare(child(cell, "emptySeat").visible, !data.occupied)
            mouseMove(list.contentItem, 1, 1)
            verify(!add.visible)
            mouseMove(cell, 5, 40)
            compare(add.visible, data.occupied)
            compare(child(cell, "seatLabel").source,
                    Qt.resolvedUrl(singOrderSeatModel.get(data.index).seatAvatarHover))
            if (!data.occupied)
                return
            mouseClick(add)
            compare(fakeCallLog.lastArgs("singOrderModel", "onAddToSingList"), [data.uid, data.seatType])
        }
    }
}
