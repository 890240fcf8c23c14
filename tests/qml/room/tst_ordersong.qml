import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/SingList"

// Song ordering: the singer's window, its covers and the order confirmation.
TestCase {
    id: testCase

    name: "OrderSong"
    when: windowShown

    Component {
        id: orderWindow

        OrderSong {}
    }

    Component {
        id: coverRow

        OrderSongCover {
            width: 368
            playCount: orderSongModel.playListcount
        }
    }

    // What the window showed at the moment of each model call.
    property var visibleAtCall: ({})
    property var watched: null

    Connections {
        target: fakeCallLog
        function onChanged() {
            if (testCase.watched && fakeCallLog.count > 0) {
                var calls = fakeCallLog.calls()
                var last = calls[calls.length - 1]
                testCase.visibleAtCall[last.method] = testCase.watched.visible
            }
        }
    }

    function init() {
        fakeCallLog.clear()
        watched = null
        visibleAtCall = {}
        singOrderModel.loginUid = "10000"
        orderSongModel.singerId = "30001"
        orderSongModel.isOrderSong = true
        orderSongModel.playListcount = 3
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function createWindow() {
        var window = createTemporaryObject(orderWindow, testCase)
        verify(window !== null)
        tryCompare(window, "visible", true)
        waitForRendering(window.contentItem)
        return window
    }

    function songRow(window, row) {
        var list = child(window, "songList")
        tryVerify(function () { return list.itemAtIndex(row) !== null })
        return list.itemAtIndex(row)
    }

    function test_showsItselfWithTheSingersTitle() {
        var window = createWindow()
        compare(window.windowTitle, orderSongModel.singName + "的歌单")
        compare(window.width, 400)
        compare(window.height, 649)
    }

    function test_editEntryOnlyForTheSinger_data() {
        return [
            { tag: "the singer", uid: "30001", shown: true },
            { tag: "a listener", uid: "10000", shown: false }
        ]
    }

    function test_editEntryOnlyForTheSinger(data) {
        singOrderModel.loginUid = data.uid
        var window = createWindow()
        var entry = child(window, "editEntry")
        compare(entry.visible, data.shown)
        if (data.shown) {
            mouseClick(child(window, "editButton"))
            compare(fakeCallLog.countOf("orderSongModel", "switchwebSongList"), 1)
        }
    }

    function test_orderButtonsOnlyWhileOrdering_data() {
        return [
            { tag: "ordering", ordering: true },
            { tag: "no ordering", ordering: false }
        ]
    }

    function test_orderButtonsOnlyWhileOrdering(data) {
        orderSongModel.isOrderSong = data.ordering
        var window = createWindow()
        var row = songRow(window, 1)
        compare(child(row, "orderButton").visible, data.ordering)
    }

    function test_orderFillsTheConfirmation() {
        var window = createWindow()
        var confirm = child(window, "orderSongConfirm")
        watched = confirm
        mouseClick(child(songRow(window, 1), "orderButton"))

        var song = orderSongModel.songList.get(1)
        compare(confirm.songId, song.songid)
        compare(confirm.songName, song.songname)
        compare(confirm.rewardIcon, orderSongModel.giftCoverImage)
        compare(confirm.rewardId, orderSongModel.giftId)
        compare(confirm.rewardName, orderSongModel.giftName)
        compare(confirm.rewardPrice, orderSongModel.giftPrice)
        compare(confirm.rewardType, orderSongModel.giftType)
        compare(confirm.singerId, orderSongModel.singerId)
        compare(confirm.singerName, orderSongModel.singName)
        compare(confirm.singerSeat, orderSongModel.seatDesc)
        compare(confirm.singTagurl, orderSongModel.tagUrl)

        // The confirmation is open before the charge view is placed and opened.
        compare(fakeCallLog.calls().map(function (c) { return c.method }),
                ["getPosition", "openOrderSongChargeView"])
        compare(visibleAtCall.getPosition, true)
        compare(fakeCallLog.lastArgs("orderSongModel", "getPosition"),
                [window.x, window.y, window.width, window.height])
        confirm.hide()
    }

    function test_confirmClosesThenOrders() {
        var window = createWindow()
        var confirm = child(window, "orderSongConfirm")
        mouseClick(child(songRow(window, 0), "orderButton"))
        tryCompare(confirm, "visible", true)
        waitForRendering(confirm.contentItem)
        fakeCallLog.clear()
        watched = confirm

        mouseClick(child(confirm, "confirmButton"))
        compare(confirm.visible, false)
        compare(visibleAtCall.orderSong, false)
        compare(fakeCallLog.lastArgs("orderSongModel", "orderSong"),
                [orderSongModel.singerId, "s1", "晴天", orderSongModel.giftPrice,
                 orderSongModel.giftId, orderSongModel.giftType])
    }

    function test_closingCallsCloseView() {
        var window = createWindow()
        mouseClick(child(window.contentItem, "closeButton"))
        compare(window.visible, false)
        compare(fakeCallLog.countOf("orderSongModel", "closeView"), 1)
    }

    function test_openViewShowsItAgain() {
        var window = createWindow()
        window.hide()
        orderSongModel.sigOpenView()
        compare(window.visible, true)
    }

    function test_coverPathByListCount_data() {
        return [
            { tag: "1", count: 1, start: 60, end: 188 },
            { tag: "2", count: 2, start: 28, end: 324 },
            { tag: "3", count: 3, start: 0, end: 368 + 24 },
            { tag: "4", count: 4, start: -50, end: 368 + 122 },
            { tag: "7", count: 7, start: -50, end: 368 + 122 }
        ]
    }

    function test_coverPathByListCount(data) {
        orderSongModel.playListcount = data.count
        var covers = createTemporaryObject(coverRow, testCase.parent)
        var path = child(covers, "coverPath").path
        compare(path.startX, data.start)
        compare(path.startY, 70)
        compare(path.pathElements[0].x, data.end)
        compare(path.pathElements[0].y, 70)
    }

    function test_coverClicks() {
        var covers = createTemporaryObject(coverRow, testCase.parent)
        var view = child(covers, "coverPath")
        tryVerify(function () { return findChild(view, "cover1") !== null })
        compare(view.currentIndex, 0)

        // The current cover takes no click.
        var current = child(view, "cover0")
        compare(child(current, "coverMouse").enabled, false)
        mouseClick(current)
        compare(fakeCallLog.countOf("orderSongModel", "switchPlayIdView"), 0)

        var other = child(view, "cover1")
        mouseClick(child(other, "coverMouse"))
        var row = orderSongModel.playlist.get(1)
        compare(fakeCallLog.lastArgs("orderSongModel", "switchPlayIdView"), [row.playId, 1, row.coverImage])
        tryCompare(view, "currentIndex", 1)
        compare(child(other, "coverMouse").enabled, false)
    }
}
