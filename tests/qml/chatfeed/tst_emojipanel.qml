import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom/Emoji"
import "qrc:/qml/ChatRoom/RightArea"

// The emoji panel's pages and cell: unlocking, sending, the context menu, edit
// mode and its checks, the first page's height and empty texts, the tab strip.
TestCase {
    id: testCase

    name: "EmojiPanel"
    when: windowShown

    // The row of an emoji as the models carry it.
    function emojiRow(id, extra) {
        var row = { id: id, name: "表情" + id, imgUrl: "qrc:/resource/chatroom/emoji/1.png",
                    gifUrl: "qrc:/resource/chatroom/emoji/1.gif", tabId: 7, isActive: true, isLike: false,
                    unlockType: 0, unlockDesc: "解锁说明" + id, emojiPrice: 0, timeSpan: 0, resultType: 0 }
        for (var key in extra)
            row[key] = extra[key]
        return row
    }

    Component {
        id: listModel
        ListModel {
        }
    }

    function emojis(count, extra) {
        var model = createTemporaryObject(listModel, testCase)
        for (var i = 0; i < count; ++i)
            model.append(emojiRow(i + 1, extra))
        return model
    }

    Component {
        id: cellHost

        // Stands for the emoji bar, whose root the cell closes after sending.
        Item {
            id: main

            property alias cell: cell
            property int closes: 0

            function close() {
                closes += 1
            }

            width: 100
            height: 100

            Emoji {
                id: cell
                x: 20
                y: 20
            }
        }
    }

    // A cell of the given row, hosted as in the panel.
    function createCell(row, properties) {
        var host = createTemporaryObject(cellHost, testCase.parent)
        verify(host !== null)
        var cell = host.cell
        cell.proId = row.id
        cell.proName = row.name
        cell.proImgUrl = row.imgUrl
        cell.proGifUrl = row.gifUrl
        cell.proTabId = row.tabId
        cell.proIsActive = row.isActive
        cell.proIsLike = row.isLike
        cell.proUnlockType = row.unlockType
        cell.proUnlockDesc = row.unlockDesc
        cell.proEmojiPrice = row.emojiPrice
        cell.proTimeSpan = row.timeSpan
        cell.proResultType = row.resultType
        for (var key in properties)
            cell[key] = properties[key]
        return cell
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    // The calls the cell made to its models, in order, as "object.method".
    function callNames() {
        return fakeCallLog.calls().map(function(c) { return c.object + "." + c.method })
    }

    function init() {
        fakeCallLog.clear()
        emojiModel.insertEnabled = false
        emojiModel.eraseEnabled = false
        nobleLogicHandler.noblePopup.visible = false
    }

    // --- locked cells ---

    function test_lockedClick_data() {
        var toast = ["emojiModel.showToast"]
        var buy = ["emojiModel.buyEmoji"]
        return [
            { tag: "type 1, free: the description", unlockType: 1, price: 0, calls: toast },
            { tag: "type 1, priced: the description, then the purchase", unlockType: 1, price: 60,
              calls: ["emojiModel.showToast", "emojiModel.buyEmoji"] },
            { tag: "type 2, free: the description", unlockType: 2, price: 0, calls: toast },
            { tag: "type 2, priced: the purchase", unlockType: 2, price: 100, calls: buy },
            { tag: "type 3, free: the description", unlockType: 3, price: 0, calls: toast },
            { tag: "type 3, priced: the purchase", unlockType: 3, price: 30, calls: buy },
            { tag: "type 4: the description, whatever the price", unlockType: 4, price: 50, calls: toast },
            { tag: "type 5: the noble pop-up", unlockType: 5, price: 0,
              calls: ["nobleLogicHandler.noblePopup.requestPopup"] },
            { tag: "type 10: where to get it", unlockType: 10, price: 0, calls: ["emojiModel.gotoGetEmoji"] },
            { tag: "type 20: where to get it", unlockType: 20, price: 20, calls: ["emojiModel.gotoGetEmoji"] },
            { tag: "another type: the description, then the purchase", unlockType: 7, price: 0,
              calls: ["emojiModel.showToast", "emojiModel.buyEmoji"] }
        ]
    }

    function test_lockedClick(data) {
        var buttons = [Qt.LeftButton, Qt.RightButton]
        for (var b = 0; b < buttons.length; ++b) {
            // In edit mode too: a locked emoji is never checked.
            var cell = createCell(emojiRow(11, { isActive: false, unlockType: data.unlockType,
                                                 emojiPrice: data.price, timeSpan: 7 }), { editable: b === 1 })
            fakeCallLog.clear()
            mouseClick(cell, 30, 30, buttons[b])
            compare(callNames(), data.calls, "button " + buttons[b])
            if (data.calls.indexOf("emojiModel.showToast") !== -1)
                compare(fakeCallLog.lastArgs("emojiModel", "showToast"), ["解锁说明11"])
            if (data.calls.indexOf("emojiModel.buyEmoji") !== -1)
                compare(fakeCallLog.lastArgs("emojiModel", "buyEmoji"), [11, "表情11", data.price, 7])
            if (data.calls.indexOf("emojiModel.gotoGetEmoji") !== -1)
                compare(fakeCallLog.lastArgs("emojiModel", "gotoGetEmoji"), [11])
            if (data.unlockType === 5) {
                compare(fakeCallLog.lastArgs("nobleLogicHandler.noblePopup", "requestPopup"), [4])
                nobleLogicHandler.noblePopup.visible = false
            }
            compare(cell.proChecked, false)
            compare(cell.parent.closes, 0)
        }
    }

    function test_buySuccessUnlocksOnlyItsOwnId() {
        var cell = createCell(emojiRow(11, { isActive: false, unlockType: 2, emojiPrice: 100 }))
        var lock = child(cell, "lockMark")
        compare(lock.visible, true)
        emojiModel.sigBuySuccess(12)
        compare(lock.visible, true)
        mouseClick(cell)
        compare(callNames(), ["emojiModel.buyEmoji"])

        emojiModel.sigBuySuccess(11)
        compare(lock.visible, false)
        compare(child(cell, "emojiPicture").opacity, 1)
        fakeCallLog.clear()
        mouseClick(cell)
        compare(callNames(), ["emojiModel.emojiClicked"])
        compare(cell.parent.closes, 1)
    }

    // --- unlocked cells ---

    function test_sendClosesThePanel() {
        var cell = createCell(emojiRow(3, { tabId: 2, gifUrl: "qrc:/resource/chatroom/emoji/3.gif" }))
        mouseClick(cell)
        compare(callNames(), ["emojiModel.emojiClicked"])
        compare(fakeCallLog.lastArgs("emojiModel", "emojiClicked"), [3, "qrc:/resource/chatroom/emoji/3.gif", 2])
        compare(cell.parent.closes, 1)
    }

    function test_rightClickOpensTheMenu_data() {
        return [
            { tag: "a liked emoji", like: true, editable: false },
            { tag: "an emoji not liked", like: false, editable: false },
            { tag: "in edit mode", like: false, editable: true }
        ]
    }

    function test_rightClickOpensTheMenu(data) {
        var cell = createCell(emojiRow(5, { isLike: data.like }), { editable: data.editable })
        var checked = cell.proChecked
        mouseClick(cell, 20, 25, Qt.RightButton)
        var global = cell.mapToGlobal(20, 25)
        compare(callNames(), ["emojiModel.onEmojiRightClicked"])
        compare(fakeCallLog.lastArgs("emojiModel", "onEmojiRightClicked"), [data.like, 5, "表情5", global.x, global.y])
        compare(cell.proChecked, checked)
        compare(cell.parent.closes, 0)
    }

    function test_editModeChecks_data() {
        return [
            { tag: "first page", type: 0 },
            { tag: "tab page", type: 1 }
        ]
    }

    function test_editModeChecks(data) {
        var cell = createCell(emojiRow(8), { type: data.type, editable: true })
        var mark = child(cell, "checkMark")
        compare(mark.visible, true)
        compare(cell.proChecked, false)
        mouseClick(cell)
        compare(cell.proChecked, true)
        compare(callNames(), ["emojiModel.insertCheckedEmoji"])
        compare(fakeCallLog.lastArgs("emojiModel", "insertCheckedEmoji"), [8, data.type])
        compare(mark.source, "qrc:/resource/chatroom/emoji/icon_check_checked_hover.png")
        compare(child(cell, "emojiPicture").opacity, 1)
        compare(child(cell, "emojiName").color, "#e8e8e9")

        fakeCallLog.clear()
        mouseClick(cell)
        compare(cell.proChecked, false)
        compare(callNames(), ["emojiModel.eraseCheckedEmoji"])
        compare(fakeCallLog.lastArgs("emojiModel", "eraseCheckedEmoji"), [8, data.type])
        // Once unchecked by the user, hovering no longer previews the mark.
        mouseMove(cell, 30, 30)
        compare(mark.source, "qrc:/resource/chatroom/emoji/icon_check_checked_dis.png")
        compare(child(cell, "emojiPicture").opacity, 0.6)
        compare(child(cell, "emojiName").color, "#747578")
        compare(cell.parent.closes, 0)
    }

    function test_uncheckedMarkPreviewsOnHover() {
        var cell = createCell(emojiRow(8), { type: 1, editable: true })
        var mark = child(cell, "checkMark")
        mouseMove(cell, -10, -10)
        tryCompare(cell, "hovered", false)
        compare(mark.source, "qrc:/resource/chatroom/emoji/icon_check_checked_dis.png")
        mouseMove(cell, 30, 30)
        tryCompare(cell, "hovered", true)
        compare(mark.source, "qrc:/resource/chatroom/emoji/icon_check_checked_hover.png")
    }

    function test_editModeChanges_data() {
        return [
            { tag: "first page, liked: entering checks nothing, leaving unchecks", type: 0, like: true,
              entered: false, left: false },
            { tag: "first page, not liked", type: 0, like: false, entered: false, left: false },
            { tag: "tab page, liked: checked on entering and after leaving", type: 1, like: true,
              entered: true, left: true },
            { tag: "tab page, not liked: unchecked after leaving", type: 1, like: false, entered: false,
              left: false }
        ]
    }

    function test_editModeChanges(data) {
        var cell = createCell(emojiRow(9, { isLike: data.like }), { type: data.type })
        cell.editable = true
        compare(cell.proChecked, data.entered)
        // The user checks it before leaving.
        if (!cell.proChecked)
            mouseClick(cell)
        compare(cell.proChecked, true)
        cell.editable = false
        compare(cell.proChecked, data.left)
        compare(child(cell, "checkMark").visible, false)
    }

    function test_cellCreatedInEditMode() {
        var cell = createCell(emojiRow(9, { isLike: true }), { type: 1, editable: true })
        compare(cell.proChecked, true)
    }

    function test_overflowUnchecksOnlyItsOwnId() {
        var cell = createCell(emojiRow(4), { type: 1, editable: true })
        mouseClick(cell)
        compare(cell.proChecked, true)
        emojiModel.sigEmojiOverflow(5)
        compare(cell.proChecked, true)
        emojiModel.sigEmojiOverflow(4)
        compare(cell.proChecked, false)
        compare(child(cell, "checkMark").source, "qrc:/resource/chatroom/emoji/icon_check_checked_dis.png")
    }

    function test_look_data() {
        return [
            { tag: "unlocked", row: {}, props: {}, opacity: 1, color: "#e8e8e9", lock: false, mark: false },
            { tag: "locked", row: { isActive: false, unlockType: 1 }, props: {}, opacity: 0.2, color: "#747578",
              lock: true, mark: false },
            { tag: "edit mode, unchecked", row: {}, props: { editable: true }, opacity: 0.6, color: "#747578",
              lock: false, mark: true },
            { tag: "edit mode, checked", row: {}, props: { editable: true, proChecked: true }, opacity: 1,
              color: "#e8e8e9", lock: false, mark: true }
        ]
    }

    function test_look(data) {
        var cell = createCell(emojiRow(6, data.row), data.props)
        compare(child(cell, "emojiPicture").opacity, data.opacity)
        compare(child(cell, "emojiName").color, data.color)
        compare(child(cell, "emojiName").text, "表情6")
        compare(child(cell, "lockMark").visible, data.lock)
        compare(child(cell, "checkMark").visible, data.mark)
        compare(cell.width, 60)
        compare(cell.height, 71)
    }

    // --- pages ---

    Component {
        id: likeHost

        Item {
            id: main

            property alias page: page

            function close() {
            }

            LikeEmojiView {
                id: page
            }
        }
    }

    function createLikePage(recentCount, likedCount) {
        var host = createTemporaryObject(likeHost, testCase.parent)
        verify(host !== null)
        host.page.recentEmojiViw.model = emojis(recentCount)
        host.page.likeEmojiViw.model = emojis(likedCount, { isLike: true })
        return host.page
    }

    function test_firstPageHeight_data() {
        return [
            { tag: "one liked emoji", liked: 1, height: 234 },
            { tag: "six liked emojis", liked: 6, height: 234 },
            { tag: "seven add a row", liked: 7, height: 305 },
            { tag: "twelve fill it", liked: 12, height: 305 },
            { tag: "thirteen add another", liked: 13, height: 376 }
        ]
    }

    function test_firstPageHeight(data) {
        var page = createLikePage(2, data.liked)
        compare(page.width, 384)
        compare(page.height, 234)
        compare(child(page, "likeFlickable").contentHeight, data.height)
    }

    function test_firstPageEmptyTexts_data() {
        return [
            { tag: "both empty", recent: 0, liked: 0 },
            { tag: "no recent emojis", recent: 0, liked: 3 },
            { tag: "nothing liked", recent: 3, liked: 0 },
            { tag: "both filled", recent: 3, liked: 3 }
        ]
    }

    function test_firstPageEmptyTexts(data) {
        var page = createLikePage(data.recent, data.liked)
        compare(child(page, "recentBox").visible, data.recent > 0)
        compare(child(page, "recentEmptyText").visible, data.recent === 0)
        compare(child(page, "recentEmptyText").text, "最近没有使用表情哦")
        compare(child(page, "likeGrid").visible, data.liked > 0)
        compare(child(page, "likeEmptyText").visible, data.liked === 0)
        compare(child(page, "likeEmptyText").text, "右键表情即可添加至我喜欢的表情中")
    }

    // The recent emojis never enter edit mode; the liked ones follow the page.
    function test_firstPageEditMode() {
        var page = createLikePage(2, 3)
        page.editable = true
        var recentCell = page.recentEmojiViw.itemAtIndex(0)
        verify(recentCell !== null)
        compare(recentCell.editable, false)
        compare(recentCell.type, 0)
        for (var i = 0; i < page.likeEmojiViw.count; ++i) {
            compare(page.likeEmojiViw.itemAt(i).editable, true)
            compare(page.likeEmojiViw.itemAt(i).type, 0)
        }
        // The grid places its cells when it is next polished.
        tryCompare(page.likeEmojiViw.itemAt(1), "x", 60)
        mouseClick(page.likeEmojiViw.itemAt(1))
        compare(fakeCallLog.lastArgs("emojiModel", "insertCheckedEmoji"), [2, 0])
        // Leaving edit mode unchecks the first page's cells.
        page.editable = false
        compare(page.likeEmojiViw.itemAt(1).proChecked, false)
    }

    Component {
        id: normalHost

        Item {
            id: main

            property alias page: page

            function close() {
            }

            width: 384

            NormalEmojiView {
                id: page
                width: 384
            }
        }
    }

    function test_tabPage_data() {
        return [
            { tag: "empty", count: 0 },
            { tag: "with emojis", count: 8 }
        ]
    }

    function test_tabPage(data) {
        var host = createTemporaryObject(normalHost, testCase.parent)
        var page = host.page
        page.normalEmojiViw.model = emojis(data.count, { isLike: true })
        compare(page.height, 234)
        compare(child(page, "emptyText").visible, data.count === 0)
        compare(child(page, "emptyText").text, "空空如也")
        if (data.count === 0)
            return
        page.editable = true
        var cell = page.normalEmojiViw.itemAtIndex(7)
        verify(cell !== null)
        compare(cell.type, 1)
        compare(cell.editable, true)
        // Six cells to a row within the margins.
        compare(cell.x, 60)
        compare(cell.y, 71)
        // Liked emojis start checked on a tab page; a click unchecks them.
        compare(cell.proChecked, true)
        mouseClick(cell)
        compare(fakeCallLog.lastArgs("emojiModel", "eraseCheckedEmoji"), [8, 1])
    }

    // --- the tab strip and the panel ---

    Component {
        id: barHost

        Item {
            property alias bar: bar

            width: 600
            height: 500

            EmojiBar {
                id: bar
                y: 100
            }
        }
    }

    function openBar() {
        var host = createTemporaryObject(barHost, testCase.parent)
        verify(host !== null)
        host.bar.open()
        tryCompare(host.bar, "opened", true)
        return host.bar
    }

    function tabButton(bar, index) {
        var list = child(bar.contentItem, "emojiTabList")
        list.forceLayout()
        var item = list.itemAtIndex(index)
        verify(item !== null, "tab " + index)
        return item.children[0]
    }

    function test_tabStrip() {
        var bar = openBar()
        var strip = child(bar.contentItem, "emojiTab")
        mouseClick(tabButton(bar, 2))
        compare(strip.currentIndex, 2)
        compare(strip.currentTabName, "收藏")
        compare(bar.stackCurrentIndex, 2)
        compare(child(bar.contentItem, "tabName").text, "收藏")
        compare(tabButton(bar, 2).checked, true)
        compare(tabButton(bar, 0).checked, false)

        // Tab 0 clears the name in the panel's header.
        mouseClick(tabButton(bar, 0))
        compare(strip.currentIndex, 0)
        compare(strip.currentTabName, "")
        compare(child(bar.contentItem, "tabName").text, "")
        compare(bar.stackCurrentIndex, 0)
        compare(tabButton(bar, 0).checked, true)

        strip.selectTabIndex(0, "我喜欢的")
        compare(strip.currentTabName, "")
        bar.close()
    }

    // Each tab page of the panel shows the emojis of its row of the tab list.
    function test_panelTabPagesShowTheirEmojis() {
        var bar = openBar()
        var pages = child(bar.contentItem, "emojiPages")
        compare(pages.count, 1 + emojisItemModel.rowCount())
        for (var i = 1; i < pages.count; ++i) {
            var grid = pages.itemAt(i).normalEmojiViw
            var tabEmojis = emojisItemModel.data(emojisItemModel.index(i - 1, 0), 257)
            compare(grid.model, tabEmojis)
            compare(grid.count, tabEmojis.rowCount())
            verify(grid.count > 0)
        }
        bar.close()
    }

    // A sent emoji closes the real panel, reached by its name.
    function test_sendingFromThePanelClosesIt() {
        var bar = openBar()
        var pages = child(bar.contentItem, "emojiPages")
        var recent = pages.itemAt(0).recentEmojiViw
        recent.forceLayout()
        var cell = recent.itemAtIndex(0)
        verify(cell !== null)
        mouseClick(cell)
        compare(fakeCallLog.lastArgs("emojiModel", "emojiClicked"), [1, "qrc:/resource/chatroom/emoji/1.gif", 1])
        tryCompare(bar, "opened", false)
    }
}
