import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/IM/sessionDetail"

// The open-session side: one page per open session, the user session's input
// rules and buttons, the message list, and the dragged-out window's page.
Item {
    id: scene
    width: 1080
    height: 708

    Component {
        id: detailPageComponent
        SessionDetailPage {}
    }

    // A page as the message centre's loader holds it; detailModel and
    // msgListModel are the host's.
    Component {
        id: pageLoaderComponent
        Loader {
            property bool isNormalModel: true
            width: 728
            height: 708
            source: "qrc:/qml/IM/sessionDetail/UserSessionPage.qml"
        }
    }

    // Stands for a dragged-out window's context: it gives pageType; the
    // host's fakes give detailModel, msgListModel and dragOutWindow.
    Component {
        id: dragOutComponent
        Item {
            property int pageType: 2
            property alias page: dragOutPage
            width: 727
            height: 708
            SessionDragOutPage {
                id: dragOutPage
            }
        }
    }

    Component {
        id: messageListComponent
        IMMessageList {
            width: 600
            height: 300
            model: msgListModel
        }
    }

    TestCase {
        id: test
        name: "SessionPages"
        when: windowShown

        function init() {
            detailModel.inputText = ""
            detailModel.followed = false
            dragOutWindow.titleBar = null
            msgListModel.isBottom = true
            fakeCallLog.clear()
        }

        function open(appId, sessionId) {
            sessionDetailManager.currentSessionAppid = appId
            sessionDetailManager.currentSessionId = sessionId
        }

        // The Loaders of the detail page that show.
        function shownPages(page) {
            var shown = []
            for (var i = 0; i < page.children.length; ++i) {
                var child = page.children[i]
                if (child.hasOwnProperty("isNormalModel") && child.visible)
                    shown.push(child)
            }
            return shown
        }

        function shownPage(page) {
            tryVerify(function () { return shownPages(page).length === 1 && shownPages(page)[0].item !== null })
            return shownPages(page)[0]
        }

        function createUserPage(isNormalModel) {
            var loader = createTemporaryObject(pageLoaderComponent, scene, {isNormalModel: isNormalModel !== false})
            tryVerify(function () { return loader.item !== null })
            return loader.item
        }

        function typeText(page, text) {
            var input = findChild(page, "input")
            input.forceActiveFocus()
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            return input
        }

        // Detail page

        function test_emptyAndOpen() {
            open("", "")
            var page = createTemporaryObject(detailPageComponent, scene)
            var picture = findChild(page, "emptyPicture")
            var text = findChild(page, "emptyText")
            verify(picture.visible)
            verify(text.visible)
            compare(text.text, "点击左侧查看新消息")
            compare(text.y + text.height, picture.y + picture.height + 20)
            compare(shownPages(page).length, 0)

            open("zv", "20003")
            verify(!picture.visible)
            verify(!text.visible)
            var loader = shownPage(page)
            compare(String(loader.source), "qrc:/qml/IM/sessionDetail/UserSessionPage.qml")
            compare(findChild(loader.item, "nickName").text, "<b>晚风</b>")
        }

        function test_pageKinds_data() {
            return [
                {tag: "notice", session: "10001", page: "NoticePage", input: false},
                {tag: "order dispatch", session: "10002", page: "OrderDispatchPage", input: false},
                {tag: "user", session: "20002", page: "UserSessionPage", input: true}
            ]
        }

        function test_pageKinds(data) {
            var page = createTemporaryObject(detailPageComponent, scene)
            open("zv", data.session)
            var loader = shownPage(page)
            compare(String(loader.source), "qrc:/qml/IM/sessionDetail/" + data.page + ".qml")
            compare(findChild(loader.item, "input") !== null, data.input)
            var list = findChild(loader.item, "messageList")
            verify(list)
            tryVerify(function () { return list.count > 0 })
            // In the message centre the header carries the menu, not window buttons.
            verify(findChild(loader.item, "menuButton").visible)
            verify(!findChild(loader.item, "closeButton").visible)
        }

        function test_sameIdOtherBackEnd() {
            var page = createTemporaryObject(detailPageComponent, scene)
            open("zv", "20001")
            var first = shownPage(page)
            open("quorvel", "20001")
            var second = shownPage(page)
            verify(first !== second)
            verify(!first.visible)
            compare(findChild(second.item, "nickName").text, "月半")
            open("zv", "20001")
            compare(shownPage(page), first)
            compare(findChild(first.item, "nickName").text, "小鹿")
        }

        function test_sessionsKeepTheirInput() {
            var page = createTemporaryObject(detailPageComponent, scene)
            open("zv", "20002")
            var first = shownPage(page)
            typeText(first.item, "draft")
            open("quorvel", "20004")
            var second = shownPage(page)
            compare(findChild(second.item, "input").text, "")
            open("zv", "20002")
            compare(shownPage(page), first)
            compare(findChild(first.item, "input").text, "draft")
            // Leave the sample session as it was.
            findChild(first.item, "input").text = ""
        }

        // User session page: sending

        function test_sendKeys_data() {
            return [
                {tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier},
                {tag: "Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier},
                {tag: "Shift+Return", key: Qt.Key_Return, modifiers: Qt.ShiftModifier},
                {tag: "Ctrl+Shift+Return", key: Qt.Key_Return, modifiers: Qt.ControlModifier | Qt.ShiftModifier}
            ]
        }

        function test_sendKeys(data) {
            var page = createUserPage()
            var input = typeText(page, "hello")
            compare(detailModel.inputText, "hello")
            keyClick(data.key, data.modifiers)
            compare(fakeCallLog.countOf("detailModel", "sendTextMsg"), 1)
            compare(fakeCallLog.lastArgs("detailModel", "sendTextMsg"), ["hello"])
            // The model empties its text once sent; the input follows.
            compare(input.text, "")
            verify(!findChild(page, "sendButton").enabled)
        }

        function test_sendButton() {
            var page = createUserPage()
            var button = findChild(page, "sendButton")
            verify(!button.enabled)
            var input = typeText(page, "hi there")
            verify(button.enabled)
            mouseClick(button)
            compare(fakeCallLog.lastArgs("detailModel", "sendTextMsg"), ["hi there"])
            compare(input.text, "")
            verify(!button.enabled)
        }

        function test_enterOnEmptyInput() {
            var page = createUserPage()
            findChild(page, "input").forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(fakeCallLog.lastArgs("detailModel", "sendTextMsg"), [""])
            verify(!findChild(page, "sendButton").enabled)
        }

        function test_ctrlEnter_data() {
            var full = new Array(201).join("x")
            return [
                {tag: "middle", text: "abcd", cursor: 2, expected: "ab\ncd", cursorAfter: 3},
                {tag: "end", text: "ab", cursor: 2, expected: "ab\n", cursorAfter: 3},
                {tag: "keypad Enter", text: "ab", cursor: 1, key: Qt.Key_Enter, keypad: true, expected: "a\nb",
                 cursorAfter: 2},
                {tag: "full", text: full, cursor: 100, expected: full, cursorAfter: 100}
            ]
        }

        function test_ctrlEnter(data) {
            var page = createUserPage()
            var input = findChild(page, "input")
            detailModel.inputText = data.text
            input.forceActiveFocus()
            input.cursorPosition = data.cursor
            keyClick(data.key || Qt.Key_Return, Qt.ControlModifier | (data.keypad ? Qt.KeypadModifier : 0))
            compare(input.text, data.expected)
            compare(detailModel.inputText, data.expected)
            compare(input.cursorPosition, data.cursorAfter)
            compare(fakeCallLog.countOf("detailModel", "sendTextMsg"), 0)
        }

        function test_lengthLimit_data() {
            var full = new Array(201).join("x")
            var longText = ""
            for (var i = 0; i < 250; ++i)
                longText += String.fromCharCode(97 + i % 26)
            return [
                {tag: "paste 250 into empty", start: "", cursor: 0, insert: longText,
                 expected: longText.slice(0, 200), cursorAfter: 200},
                {tag: "paste into the middle", start: "0123456789", cursor: 5, insert: longText,
                 expected: "01234" + longText.slice(0, 190) + "56789", cursorAfter: 195},
                {tag: "type into a full text", start: full, cursor: 50, type: "y", expected: full, cursorAfter: 50},
                {tag: "type at the end of a full text", start: full, cursor: 200, type: "y", expected: full,
                 cursorAfter: 200},
                {tag: "exactly 200", start: full.slice(1), cursor: 199, type: "y", expected: full.slice(1) + "y",
                 cursorAfter: 200}
            ]
        }

        function test_lengthLimit(data) {
            var page = createUserPage()
            var input = findChild(page, "input")
            detailModel.inputText = data.start
            input.forceActiveFocus()
            input.cursorPosition = data.cursor
            if (data.insert)
                input.insert(data.cursor, data.insert)
            else
                keyClick(data.type)
            compare(input.text, data.expected)
            compare(detailModel.inputText, data.expected)
            compare(input.cursorPosition, data.cursorAfter)
        }

        function test_setInputTextFromModel() {
            var page = createUserPage()
            var input = findChild(page, "input")
            detailModel.sigSetInputTxt("@小鹿 ")
            compare(input.text, "@小鹿 ")
            compare(detailModel.inputText, "@小鹿 ")
            input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(fakeCallLog.lastArgs("detailModel", "sendTextMsg"), ["@小鹿 "])
            compare(input.text, "")
            // A text from outside that is too longText keeps its start.
            var longText = new Array(251).join("z")
            detailModel.sigSetInputTxt("a" + longText)
            compare(input.text, ("a" + longText).slice(0, 200))
            compare(detailModel.inputText, input.text)
            // Markup in a text from outside stays text.
            detailModel.sigSetInputTxt("<b>x</b>")
            compare(input.getText(0, input.length), "<b>x</b>")
        }

        function test_longTextScrollsIntoView() {
            var page = createUserPage()
            var input = findChild(page, "input")
            var box = findChild(page, "inputBox")
            compare(box.contentY, 0)
            detailModel.inputText = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10"
            verify(input.contentHeight > box.height - 20)
            compare(box.contentY, input.contentHeight - box.height + 20)
        }

        function test_placeholder() {
            var page = createUserPage()
            var placeholder = findChild(page, "placeholder")
            compare(placeholder.text, "撩起来吧～")
            verify(placeholder.visible)
            findChild(page, "input").forceActiveFocus()
            verify(!placeholder.visible)
            findChild(page, "sendButton").forceActiveFocus()
            detailModel.inputText = "x"
            verify(!placeholder.visible)
        }

        // User session page: buttons

        function test_openers_data() {
            return [
                {tag: "emoji", button: "emojiButton", method: "openEmoji", corner: "topLeft"},
                {tag: "picture", button: "pictureButton", method: "openImageSelect", corner: "topLeft"},
                {tag: "gift", button: "giftButton", method: "openGift", corner: "topLeft"},
                {tag: "menu", button: "menuButton", method: "showMenu", corner: "bottomLeft"}
            ]
        }

        function test_openers(data) {
            var page = createUserPage()
            var button = findChild(page, data.button)
            mouseClick(button)
            compare(fakeCallLog.countOf("detailModel", data.method), 1)
            var point = fakeCallLog.lastArgs("detailModel", data.method)[0]
            var expected = button.mapToGlobal(0, data.corner === "topLeft" ? 0 : button.height)
            compare(point.x, expected.x)
            compare(point.y, expected.y)
        }

        function test_clickGiftSignal() {
            var page = createUserPage()
            detailModel.sigClickGift()
            var button = findChild(page, "giftButton")
            var point = fakeCallLog.lastArgs("detailModel", "openGift")[0]
            compare(point.x, button.mapToGlobal(0, 0).x)
            compare(point.y, button.mapToGlobal(0, 0).y)
        }

        function test_followAndAvatar() {
            var page = createUserPage()
            var follow = findChild(page, "followButton")
            verify(follow.visible)
            compare(follow.textStr, "关注")
            mouseClick(follow)
            compare(fakeCallLog.countOf("detailModel", "onFollowUserClicked"), 1)
            // The model now reports the peer followed.
            verify(!follow.visible)
            mouseClick(findChild(page, "peerAvatar"))
            compare(fakeCallLog.countOf("detailModel", "onAvaClicked"), 1)
        }

        // Message list

        function test_itemSource_data() {
            var table = [[0, "TextItem"], [1, "TimeHintItem"], [2, "TextItem"], [3, "WarningItem"], [4, "TextItem"],
                         [5, "IMStickerMsg"], [6, "IMImageMsg"], [7, "AudioItem"], [8, "IMGift"],
                         [9, "IMPersonCard"], [10, "IMRoomCard"], [11, "IMActivityShare"], [12, "CommonNoticeItem"],
                         [13, "IMAppOnly"], [14, "IMDubNotice"], [15, "OrderDispatchItem"],
                         [16, "OrderRedirectPersonRoom"], [17, "CommonCardItem"], [18, "IMOrderSongCard"],
                         [19, "TextItem"], [-1, "TextItem"]]
            return table.map(function (row) { return {tag: String(row[0]), type: row[0], view: row[1]} })
        }

        function test_itemSource(data) {
            var list = createTemporaryObject(messageListComponent, scene)
            compare(list.itemSource(data.type), "qrc:/qml/IM/sessionDetail/IMMessgeItem/" + data.view + ".qml")
        }

        function test_rowPlacement() {
            var list = createTemporaryObject(messageListComponent, scene, {height: 2000})
            tryVerify(function () { return list.itemAtIndex(2) !== null })
            // The sample history: a time hint, the peer's message, the user's.
            var rows = [list.itemAtIndex(0), list.itemAtIndex(1), list.itemAtIndex(2)]
            var loaders = rows.map(function (row) { return row.children[0] })
            loaders.forEach(function (loader) {
                tryVerify(function () { return loader.status === Loader.Ready }, 20000)
                compare(loader.maxWidth, 600)
            })
            compare(String(loaders[0].source), "qrc:/qml/IM/sessionDetail/IMMessgeItem/TimeHintItem.qml")
            compare(loaders[0].x, (600 - loaders[0].width) / 2)
            compare(loaders[1].x, 16)
            compare(loaders[2].x + loaders[2].width, 600 - 16)
            compare(rows[1].width, 600)
            compare(list.spacing, 20)
        }

        function test_loadMoreAtTop() {
            var list = createTemporaryObject(messageListComponent, scene)
            tryVerify(function () { return list.contentHeight > list.height * 2 })
            // Opens at its bottom.
            tryVerify(function () { return list.isBottom && list.atYEnd })
            verify(!list.isTop)
            compare(fakeCallLog.countOf("msgListModel", "loadMoreMessage"), 0)
            list.positionViewAtBeginning()
            compare(list.isTop, true)
            compare(fakeCallLog.countOf("msgListModel", "loadMoreMessage"), 1)
            // Moving within the first row stays at the top.
            list.contentY += 5
            list.contentY -= 5
            compare(fakeCallLog.countOf("msgListModel", "loadMoreMessage"), 1)
            list.positionViewAtIndex(5, ListView.Beginning)
            compare(list.isTop, false)
            list.positionViewAtBeginning()
            compare(fakeCallLog.countOf("msgListModel", "loadMoreMessage"), 2)
        }

        function test_bottomTracking() {
            var list = createTemporaryObject(messageListComponent, scene)
            tryVerify(function () { return list.contentHeight > list.height * 2 && list.atYEnd })
            verify(list.isBottom)
            list.positionViewAtBeginning()
            compare(list.isBottom, false)
            compare(msgListModel.isBottom, false)
            msgListModel.sigScrollToBottom()
            // Rows further up are placed by estimates until they exist; the
            // view settles at its end.
            tryCompare(list, "atYEnd", true)
            tryCompare(list, "isBottom", true)
            compare(msgListModel.isBottom, true)
        }

        // Dragged-out window

        function test_dragOutPageKinds_data() {
            return [
                {tag: "order dispatch", pageType: 0, page: "OrderDispatchPage"},
                {tag: "notice", pageType: 1, page: "NoticePage"},
                {tag: "user session", pageType: 2, page: "UserSessionPage"},
                {tag: "unknown", pageType: 3, page: ""},
                {tag: "negative", pageType: -1, page: ""}
            ]
        }

        function test_dragOutPageKinds(data) {
            var window = createTemporaryObject(dragOutComponent, scene, {pageType: data.pageType})
            var loader = findChild(window.page, "page")
            if (data.page === "") {
                compare(String(loader.source), "")
                compare(loader.item, null)
                compare(dragOutWindow.titleBar, null)
                return
            }
            compare(String(loader.source), "qrc:/qml/IM/sessionDetail/" + data.page + ".qml")
            tryVerify(function () { return loader.item !== null })
            var page = loader.item
            // Window buttons instead of the menu; the header moves the window.
            verify(!findChild(page, "menuButton").visible)
            verify(findChild(page, "miniButton").visible)
            verify(findChild(page, "closeButton").visible)
            compare(dragOutWindow.titleBar, findChild(page, "header"))
            mouseClick(findChild(page, "miniButton"))
            compare(fakeCallLog.countOf("dragOutWindow", "onMini"), 1)
            mouseClick(findChild(page, "closeButton"))
            compare(fakeCallLog.countOf("dragOutWindow", "onClose"), 1)
        }

        function test_dragOutUserSessionSends() {
            var window = createTemporaryObject(dragOutComponent, scene, {pageType: 2})
            var loader = findChild(window.page, "page")
            tryVerify(function () { return loader.item !== null })
            typeText(loader.item, "from a window")
            keyClick(Qt.Key_Return)
            compare(fakeCallLog.lastArgs("detailModel", "sendTextMsg"), ["from a window"])
            compare(findChild(loader.item, "messageList").model, msgListModel)
        }

        function test_mainPageHasNoWindowButtons() {
            var page = createUserPage(true)
            verify(findChild(page, "menuButton").visible)
            verify(!findChild(page, "miniButton").visible)
            verify(!findChild(page, "closeButton").visible)
            compare(dragOutWindow.titleBar, null)
        }
    }
}
