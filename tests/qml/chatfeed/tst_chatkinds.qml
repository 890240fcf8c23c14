import QtQuick 2.12
import QtTest 1.12

// The chat kinds of the feed: each shows its itemData, stays within the
// list's proMaxWidth, shows names and messages as typed, and calls its
// message's actions.
TestCase {
    id: testCase

    name: "ChatKinds"
    when: windowShown

    // Stands for the message list's delegate.
    Component {
        id: rowHost

        Item {
            property alias row: delegate

            width: 900
            height: 500

            Loader {
                id: delegate

                property var itemData
                property real proMaxWidth: 400
                property var proNicknameTaillight: ""
                property var proListViewModel: null

                y: 50
            }
        }
    }

    function kindUrl(kind) {
        return "qrc:/qml/ChatRoom/MsgList/" + kind + ".qml"
    }

    function recorder(method) {
        return function() {
            fakeCallLog.record("itemData", method, Array.prototype.slice.call(arguments))
        }
    }

    function user(overrides) {
        var u = {
            avaUrl: "qrc:/host/sample/avatar.png", uid: "20002", showWarning: false,
            nickName: "星星不眨眼", nickNameColor: "#FFA2A3A5",
            nicknameTaillight: "", nickLightId: "7",
            superNoble: false, superNobleRank: 0, nobleIcon: "", tags: [],
            guardTagModel: { customizedName: "", textColour: "", fmName: "", gold: false, iconUrl: "", level: 0 },
            msgBubbleImg: "", noBubbleImg: false,
            onAvaClicked: recorder("onAvaClicked"),
            onNicknameTaillightClick: recorder("onNicknameTaillightClick"),
            onBubbleImgClick: recorder("onBubbleImgClick")
        }
        for (var key in overrides)
            u[key] = overrides[key]
        return u
    }

    function message(kind, overrides) {
        var data
        switch (kind) {
        case "PureTextMsg":
            data = { textStr: "欢迎来到深夜电台", textColor: "#FF16AEF0", textFontSize: 16 }
            break
        case "ImTextMsg":
            data = { userInfo: user(), textStr: "来一首歌吧", textColor: "#FFE8E8E9", showPendantTip: 0 }
            break
        case "EmojiMsg":
            data = { userInfo: user(), emojiUrl: "qrc:/resource/chatroom/emoji/wave.gif", showPendantTip: 0 }
            break
        case "InOutMsg":
            data = { userInfo: user(), textStr: "进入了房间", welCome: true, onWelcomeClicked: recorder("onWelcomeClicked") }
            break
        case "RewardMsg":
            data = { showWarning: false, rewardFromText: "星星不眨眼", uid: "20002", onAvaClicked: recorder("onAvaClicked"),
                     textStr: "送给 <font color=\"#FF16AEF0\">夜听主播</font> 星光",
                     giftUrl: "qrc:/resource/chatroom/gift/star.png", giftPrice: 520, showPrice: false,
                     isBackGift: false, isNewGiftLight: false, onBackGiftClicked: recorder("onBackGiftClicked"),
                     rewardBuffs: "" }
            break
        }
        for (var key in overrides)
            data[key] = overrides[key]
        return data
    }

    function createRow(kind, data, maxWidth) {
        var host = createTemporaryObject(rowHost, testCase.parent)
        verify(host !== null)
        var row = host.row
        row.itemData = data
        if (maxWidth !== undefined)
            row.proMaxWidth = maxWidth
        row.source = kindUrl(kind)
        compare(row.status, Loader.Ready)
        return row.item
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        fakeCallLog.clear()
    }

    function longText(count) {
        return new Array(count + 1).join("长")
    }

    // --- what each kind shows ---

    function test_pureText() {
        var row = createRow("PureTextMsg", message("PureTextMsg"))
        var text = child(row, "text")
        compare(text.text, "欢迎来到深夜电台")
        verify(Qt.colorEqual(text.color, "#FF16AEF0"))
        compare(text.font.pixelSize, 16)
        compare(text.width, text.implicitWidth + 14)
        compare(row.height, text.height)
    }

    function test_header_data() {
        return [
            { tag: "with avatar", kind: "ImTextMsg", avatar: true, height: 30 },
            { tag: "entry line, no avatar", kind: "InOutMsg", avatar: false, height: 20 }
        ]
    }

    function test_header(data) {
        var row = createRow(data.kind, message(data.kind, {
            userInfo: user({ showWarning: true, superNoble: true, superNobleRank: 3,
                             nobleIcon: "qrc:/host/sample/noble_icon.png",
                             guardTagModel: { customizedName: "鹿鸣", textColour: "#FF69C5E4", fmName: "深夜",
                                              gold: false, iconUrl: "qrc:/host/sample/guard_tag.png", level: 5 } })
        }))
        compare(child(row, "nickName").text, "星星不眨眼")
        compare(child(row, "avatar").visible, data.avatar)
        compare(child(row, "warning").visible, true)
        compare(child(row, "warning").source, "qrc:/resource/common/warning.png")
        var tag = child(row, "guardTag")
        compare(tag.visible, true)
        compare(tag.height, 18)
        compare(tag.guardName, "鹿鸣")
        compare(tag.fmName, "深夜")
        compare(tag.level, 5)
        var header = child(row, "nameRow").parent.parent
        compare(header.height, data.height)
    }

    function test_imText() {
        var row = createRow("ImTextMsg", message("ImTextMsg"))
        var text = child(row, "message")
        compare(text.text, "来一首歌吧")
        compare(text.font.pixelSize, 16)
        var bubble = child(row, "bubble")
        compare(bubble.x, 30)
        compare(bubble.y, 17)
        compare(bubble.width, text.width + 32)
        compare(bubble.height, text.height + 24)
        compare(row.height, text.height + 36)
    }

    // A chat row shows its message as a plain Text and makes the selectable
    // editor only when the pointer comes over the bubble: both lay the
    // message out alike, so the row keeps its size and lines either way.
    function test_imTextLaidOutAsEditor_data() {
        var samples = [
            { tag: "short", text: "来一首歌吧" },
            { tag: "one letter", text: "a" },
            { tag: "empty", text: "" },
            { tag: "words", text: "Hello world, this is a fairly long sentence that wraps somewhere around here" },
            { tag: "long word", text: "Supercalifragilisticexpialidocious" + "supercalifragilisticexpialidocious" },
            { tag: "long chinese", text: longText(90) },
            { tag: "emoji", text: "😀😃 好听 🎉🎉🎉 and text 👍" },
            { tag: "line breaks", text: "第一行\nline two\n\n第四行" },
            { tag: "spaces", text: "  spaces   " },
            { tag: "tab", text: "tab\there" },
            { tag: "markup", text: "<b>x</b>&amp;" }
        ]
        var rows = []
        for (var w of [200, 400, 625]) {
            for (var sample of samples)
                rows.push({ tag: sample.tag + ", " + w, text: sample.text, maxWidth: w })
        }
        return rows
    }

    function test_imTextLaidOutAsEditor(data) {
        var row = createRow("ImTextMsg", message("ImTextMsg", { textStr: data.text }), data.maxWidth)
        var text = child(row, "message")
        var bubble = child(row, "bubble")
        var selectable = child(row, "selectable")
        verify(text.visible)
        compare(selectable.item, null)
        var size = { width: row.width, height: row.height, textWidth: text.width, textHeight: text.height,
                     lines: text.lineCount }

        mouseMove(bubble, bubble.width / 2, bubble.height / 2)
        var editor = selectable.item
        verify(editor !== null)
        compare(editor.objectName, "selectableMessage")
        verify(!text.visible)
        compare(editor.text, data.text)
        compare(editor.color, text.color)
        compare(editor.font, text.font)
        compare(editor.x + selectable.x, text.x)
        compare(editor.y + selectable.y, text.y)
        // Sized as the editor alone sizes a message: its natural width plus
        // the row's margin, within the list's width.
        compare(size.textWidth, Math.min(editor.implicitWidth + 10, data.maxWidth) + 3)
        compare(editor.width, size.textWidth)
        compare(editor.height, size.textHeight)
        compare(editor.lineCount, size.lines)
        compare(row.width, size.width)
        compare(row.height, size.height)

        // Away from the row without selecting: the plain Text again.
        mouseMove(row, -20, -20)
        compare(selectable.item, null)
        verify(text.visible)
        compare(row.width, size.width)
        compare(row.height, size.height)
    }

    // Selecting with the mouse and copying work on the row; the editor stays
    // while its selection is shown, wherever the pointer goes.
    function test_imTextSelectAndCopy() {
        var words = "夜空中最亮的星 shines tonight"
        var row = createRow("ImTextMsg", message("ImTextMsg", { textStr: words }))
        var text = child(row, "message")
        var selectable = child(row, "selectable")
        // The pointer comes over the row, then presses and drags.
        mouseMove(text, 1, text.height / 2)
        verify(selectable.item !== null)
        mousePress(text, 1, text.height / 2)
        var editor = selectable.item
        mouseMove(text, text.width - 1, text.height / 2)
        mouseRelease(text, text.width - 1, text.height / 2)
        compare(editor.selectedText, words)
        verify(editor.activeFocus)

        mouseMove(row, -20, -20)
        compare(selectable.item, editor)
        keySequence(StandardKey.Copy)
        var paste = createTemporaryQmlObject("import QtQuick 2.12; TextEdit {}", testCase)
        paste.paste()
        compare(paste.text, words)

        // Once the focus and selection go, so does the editor.
        editor.deselect()
        paste.forceActiveFocus()
        compare(selectable.item, null)
        verify(text.visible)
    }

    // The right button keeps opening the bubble's page over the editor.
    function test_imTextRightClickOverEditor() {
        var row = createRow("ImTextMsg", message("ImTextMsg"))
        var bubble = child(row, "bubble")
        mouseMove(bubble, bubble.width / 2, bubble.height / 2)
        verify(child(row, "selectable").item !== null)
        mouseClick(bubble, bubble.width / 2, bubble.height / 2, Qt.RightButton)
        compare(fakeCallLog.countOf("itemData", "onBubbleImgClick"), 1)
    }

    function test_pendantTips_data() {
        return [
            { tag: "none", kind: "ImTextMsg", tip: 0, text: "" },
            { tag: "nickname pendant", kind: "ImTextMsg", tip: 1, text: "点击上方昵称挂件,有惊喜～" },
            { tag: "chat bubble", kind: "ImTextMsg", tip: 2, text: "右击上方「聊天气泡」,有惊喜～" },
            { tag: "emoji, chat bubble", kind: "EmojiMsg", tip: 2, text: "右击上方「聊天气泡」,有惊喜～" }
        ]
    }

    function test_pendantTips(data) {
        var row = createRow(data.kind, message(data.kind, { showPendantTip: data.tip }))
        // Made only for the rows that show it.
        var tip = findChild(row, "pendantTip")
        compare(tip !== null, data.tip !== 0)
        var base = data.kind === "EmojiMsg" ? 66 : child(row, "message").height + 36
        if (data.tip !== 0) {
            verify(tip.visible)
            compare(child(tip, "tipText").text, data.text)
            compare(tip.mapToItem(row, 0, 0).y, child(row, "bubble").y + child(row, "bubble").height + 4)
            compare(row.height, base + tip.textHeight + 23)
            verify(row.width >= tip.width + 50)
        } else {
            compare(row.height, base)
        }
    }

    function test_emoji() {
        var row = createRow("EmojiMsg", message("EmojiMsg"))
        var emoji = child(row, "emoji")
        compare(emoji.cacheSource, "qrc:/resource/chatroom/emoji/wave.gif")
        compare(emoji.playCount, 3)
        compare(child(row, "bubble").width, 62)
        compare(child(row, "bubble").height, 54)
        compare(row.height, 66)
    }

    function test_welcome() {
        var data = message("InOutMsg")
        var row = createRow("InOutMsg", data)
        compare(row.width, 100)
        compare(row.height, 44)
        compare(child(row, "text").text, "进入了房间")
        var button = child(row, "welcomeButton")
        compare(button.visible, true)
        mouseClick(button)
        compare(fakeCallLog.countOf("itemData", "onWelcomeClicked"), 1)
        compare(button.visible, false)
        // A new view of the same row shows it again while welCome holds.
        var again = createRow("InOutMsg", data)
        compare(child(again, "welcomeButton").visible, true)
        var without = createRow("InOutMsg", message("InOutMsg", { welCome: false }))
        compare(child(without, "welcomeButton").visible, false)
    }

    function test_reward_data() {
        var buffs = [{ childGiftName: "星光", childGiftUrl: "qrc:/resource/chatroom/gift/star.png", childCount: 2 },
                     { childGiftName: "月亮", childGiftUrl: "qrc:/resource/chatroom/gift/moon.png", childCount: 1 }]
        return [
            { tag: "plain", values: {}, height: 25, firstWall: false, firstBack: false, price: false },
            { tag: "return gift", values: { isBackGift: true }, height: 25, firstWall: false, firstBack: true,
              price: false },
            { tag: "return gift, new wall", values: { isBackGift: true, isNewGiftLight: true }, height: 25,
              firstWall: true, firstBack: true, price: false },
            { tag: "price", values: { showPrice: true }, height: 47, firstWall: false, firstBack: false, price: true,
              priceBack: false },
            { tag: "price, return gift", values: { showPrice: true, isBackGift: true }, height: 47, firstWall: false,
              firstBack: false, price: true, priceBack: true },
            { tag: "opened gifts", values: { rewardBuffs: buffs }, height: 25, buffs: true, firstWall: false,
              firstBack: false, price: false }
        ]
    }

    function test_reward(data) {
        var row = createRow("RewardMsg", message("RewardMsg", data.values))
        compare(child(row, "sender").text, "星星不眨眼")
        compare(child(row, "giftText").text, "送给 <font color=\"#FF16AEF0\">夜听主播</font> 星光")
        compare(child(row, "newWallFirst").visible, data.firstWall)
        compare(child(row, "backGiftFirst").visible, data.firstBack)
        compare(child(row, "priceRow").visible, data.price)
        var buffs = child(row, "buffs")
        compare(buffs.visible, !!data.buffs)
        if (data.buffs) {
            compare(buffs.y, 23)
            compare(buffs.width, 400)
            compare(row.height, data.height + buffs.height - 4)
        } else {
            compare(row.height, data.height)
        }
        if (data.price) {
            compare(child(row, "price").text, "总价值: 520")
            compare(child(row, "backGiftPrice").visible, data.priceBack)
        }
    }

    // --- the width the list allows ---

    function test_withinMaxWidth_data() {
        return [
            { tag: "plain line, 200", kind: "PureTextMsg", maxWidth: 200, element: "text", extra: 4 },
            { tag: "plain line, 400", kind: "PureTextMsg", maxWidth: 400, element: "text", extra: 4 },
            { tag: "chat, 200", kind: "ImTextMsg", maxWidth: 200, element: "message", extra: 3 },
            { tag: "chat, 400", kind: "ImTextMsg", maxWidth: 400, element: "message", extra: 3 },
            { tag: "gift, 200", kind: "RewardMsg", maxWidth: 200, element: "giftText", extra: 0 }
        ]
    }

    function test_withinMaxWidth(data) {
        var text = longText(120)
        var row = createRow(data.kind, message(data.kind, { textStr: text, rewardFromText: "星星" }), data.maxWidth)
        var element = child(row, data.element)
        verify(element.width <= data.maxWidth + data.extra, element.width + " > " + (data.maxWidth + data.extra))
        // It wraps instead: more than one line.
        verify(element.lineCount > 1)
        if (data.kind === "PureTextMsg")
            compare(row.width, data.maxWidth + 4)
        if (data.kind === "ImTextMsg") {
            compare(element.width, data.maxWidth + 3)
            compare(row.width, data.maxWidth + 3 + 50)
            compare(row.height, element.height + 36)
        }
        if (data.kind === "RewardMsg") {
            verify(element.x + element.width <= data.maxWidth)
            compare(child(row, "firstRow").height, element.height)
        }
    }

    // --- names and messages are shown as typed ---

    function test_markupShownAsText_data() {
        var markup = "<b>大</b><img src=\"http://example.invalid/x.png\"><font color=\"red\">红</font>"
        return [
            { tag: "nickname of a chat", kind: "ImTextMsg", element: "nickName",
              values: { userInfo: user({ nickName: markup }) } },
            { tag: "message of a chat", kind: "ImTextMsg", element: "message", values: { textStr: markup } },
            { tag: "nickname of an entry", kind: "InOutMsg", element: "nickName",
              values: { userInfo: user({ nickName: markup }) } },
            { tag: "entry text", kind: "InOutMsg", element: "text", values: { textStr: markup } },
            { tag: "plain line", kind: "PureTextMsg", element: "text", values: { textStr: markup } },
            { tag: "gift sender", kind: "RewardMsg", element: "sender", values: { rewardFromText: markup } }
        ]
    }

    function test_markupShownAsText(data) {
        var markup = "<b>大</b><img src=\"http://example.invalid/x.png\"><font color=\"red\">红</font>"
        var row = createRow(data.kind, message(data.kind, data.values))
        var element = child(row, data.element)
        compare(element.text, markup)
        compare(element.textFormat, Text.PlainText)
        // Every character typed takes room: nothing was read as markup.
        verify(element.implicitWidth > markup.length * 4, element.implicitWidth)
    }

    // --- actions ---

    function test_headerClicks_data() {
        return [
            { tag: "avatar", target: "avatar", method: "onAvaClicked", args: ["20002"] },
            { tag: "nickname", target: "nickNameMouse", method: "onAvaClicked", args: ["20002"] },
            { tag: "taillight", target: "taillightMouse", method: "onNicknameTaillightClick",
              args: ["20002", "7", "星星不眨眼"], taillight: "qrc:/host/sample/noble_icon.png" }
        ]
    }

    function test_headerClicks(data) {
        var values = {}
        if (data.taillight)
            values.userInfo = user({ nicknameTaillight: data.taillight })
        var row = createRow("ImTextMsg", message("ImTextMsg", values))
        var target = child(row, data.target)
        if (data.taillight)
            tryVerify(function() { return target.width > 0 })
        mouseClick(target)
        compare(fakeCallLog.countOf("itemData", data.method), 1)
        compare(fakeCallLog.lastArgs("itemData", data.method), data.args)
    }

    function test_bubbleRightClick_data() {
        return [
            { tag: "chat", kind: "ImTextMsg", noBubble: false, calls: 1 },
            { tag: "chat, no bubble", kind: "ImTextMsg", noBubble: true, calls: 0 },
            { tag: "emoji", kind: "EmojiMsg", noBubble: false, calls: 1 },
            { tag: "emoji, no bubble", kind: "EmojiMsg", noBubble: true, calls: 0 }
        ]
    }

    function test_bubbleRightClick(data) {
        var row = createRow(data.kind, message(data.kind, { userInfo: user({ noBubbleImg: data.noBubble }) }))
        var bubble = child(row, "bubble")
        mouseClick(bubble, bubble.width / 2, bubble.height / 2, Qt.LeftButton)
        compare(fakeCallLog.countOf("itemData", "onBubbleImgClick"), 0)
        mouseClick(bubble, bubble.width / 2, bubble.height / 2, Qt.RightButton)
        compare(fakeCallLog.countOf("itemData", "onBubbleImgClick"), data.calls)
    }

    // A sender's bubble picture is read again for every row: a bubble
    // changed under the same address shows in the rows that follow.
    function test_bubblePictureReadAgain_data() {
        return [
            { tag: "chat", kind: "ImTextMsg" },
            { tag: "emoji", kind: "EmojiMsg" }
        ]
    }

    function test_bubblePictureReadAgain(data) {
        var name = "bubble_" + data.kind + ".png"
        var url = testFiles.writePng(name, 48, 48)
        var first = child(createRow(data.kind, message(data.kind, { userInfo: user({ msgBubbleImg: url }) })),
                          "bubbleImage")
        tryCompare(first, "status", Image.Ready)
        compare(first.sourceSize, Qt.size(48, 48))
        testFiles.writePng(name, 64, 60)
        var next = child(createRow(data.kind, message(data.kind, { userInfo: user({ msgBubbleImg: url }) })),
                         "bubbleImage")
        tryCompare(next, "status", Image.Ready)
        compare(next.sourceSize, Qt.size(64, 60))
    }

    function test_rewardClicks_data() {
        return [
            { tag: "sender", values: {}, target: "sender", method: "onAvaClicked", args: ["20002"] },
            { tag: "return gift", values: { isBackGift: true }, target: "backGiftFirst", method: "onBackGiftClicked",
              args: [] },
            { tag: "return gift in the price row", values: { isBackGift: true, showPrice: true },
              target: "backGiftPrice", method: "onBackGiftClicked", args: [] }
        ]
    }

    function test_rewardClicks(data) {
        var row = createRow("RewardMsg", message("RewardMsg", data.values))
        mouseClick(child(row, data.target))
        compare(fakeCallLog.countOf("itemData", data.method), 1)
        compare(fakeCallLog.lastArgs("itemData", data.method), data.args)
    }
}
