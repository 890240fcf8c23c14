import QtQuick 2.12
import QtTest 1.12

// The notice kinds of the feed: each shows its itemData within the list's
// proMaxWidth, shows names as typed, calls its message's actions, and the
// cards, event notices, draw-and-guess tips and the noble notice behave as
// their data says. The listen-song reminder opens the room's music player,
// through the music logic while white noise plays.
TestCase {
    id: testCase

    name: "NoticeKinds"
    width: 1000
    height: 700
    when: windowShown

    // Stands for the room page (its `musicPlayer`) and a row of the message
    // list (the delegate's names).
    Component {
        id: rowHost

        Item {
            id: hvlChatroom

            property alias row: delegate
            property alias player: musicPlayer

            width: 900
            height: 500

            Loader {
                id: musicPlayer

                sourceComponent: Item {
                    function show() {
                        fakeCallLog.record("musicPlayer", "show", [])
                    }
                }
            }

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

    // Messages are made without a parent: like the model's, they outlive
    // the rows that show them.

    // A message whose members change, as the room logic's do.
    Component {
        id: cardData

        QtObject {
            property var userInfo
            property string roomId: "20210001"
            property bool joinedGurd: false
            property bool followed: false

            function onJoinClicked(uid, roomId) {
                fakeCallLog.record("itemData", "onJoinClicked", [uid, roomId])
            }

            function onFollowClicked(uid) {
                fakeCallLog.record("itemData", "onFollowClicked", [uid])
            }
        }
    }

    // The noble notice's model: it lays the pieces out for the width the
    // view writes (here: the whole width) and keeps every width written.
    Component {
        id: nobleData

        QtObject {
            property var contentModel: ListModel {
                property real itemWidth: 0
            }
            property string backgroundColor: "#FFFFC03B"
            property bool canJump: true
            property real maxWidth: 0
            property var written: []

            onMaxWidthChanged: {
                written.push(maxWidth)
                contentModel.itemWidth = maxWidth - 24
            }

            function onItemClicked() {
                fakeCallLog.record("itemData", "onItemClicked", [])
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
            avaUrl: "qrc:/host/sample/user_moon.png", uid: "20001", showWarning: false,
            nickName: "夜听主播", nickNameColor: "#FFFFB600",
            nicknameTaillight: "", nickLightId: "", superNoble: false, superNobleRank: 0, nobleIcon: "", tags: [],
            guardTagModel: { customizedName: "", textColour: "", fmName: "", gold: false, iconUrl: "", level: 0 },
            msgBubbleImg: "", noBubbleImg: true,
            onAvaClicked: recorder("onAvaClicked"),
            onNicknameTaillightClick: recorder("onNicknameTaillightClick"),
            onBubbleImgClick: recorder("onBubbleImgClick")
        }
        for (var key in overrides)
            u[key] = overrides[key]
        return u
    }

    function noble(pieces, canJump) {
        var data = nobleData.createObject(null)
        data.canJump = canJump
        for (var i = 0; i < pieces.length; ++i)
            data.contentModel.append({ textContent: pieces[i], textColor: "#FFFFF385" })
        return data
    }

    function card(nickName) {
        var data = cardData.createObject(null)
        data.userInfo = user({ nickName: nickName || "夜听主播" })
        return data
    }

    function message(kind, overrides) {
        var data
        switch (kind) {
        case "NobleTips":
            // pieces and canJump make the model.
            var pieces = overrides && overrides.pieces || ["恭喜 ", "星星不眨眼", " 开通了 公爵"]
            var canJump = !(overrides && overrides.canJump === false)
            return { nobleModel: noble(pieces, canJump), superNoble: true, superNobleRank: 3,
                     nobleIcon: "qrc:/host/sample/noble_icon.png" }
        case "GuardTips":
            data = { guardTips: "<font color=\"#FFFFF385\">星星不眨眼</font> 成为了主播的守护",
                     guardTagModel: { customizedName: "鹿鸣", textColour: "#FF69C5E4", fmName: "深夜", gold: false,
                                      iconUrl: "qrc:/host/sample/guard_tag.png", level: 5 } }
            break
        case "GuardCardMsg":
        case "FollowedCardMsg":
            return card(overrides && overrides.nickName)
        case "DiamondLevelMsg":
            data = { textStr: "恭喜 星星不眨眼 的钻石等级升至", giftUrl: "qrc:/host/sample/diamond_level.png" }
            break
        case "EventNoticeMsg":
            data = { backgroundUrl: "", frontIcon: "qrc:/host/sample/noble_icon.png",
                     textStr: "周末音乐节火热进行中", rearIcon: "qrc:/host/sample/room_party.png",
                     onContentClick: recorder("onContentClick"), onEventMsgClick: recorder("onEventMsgClick") }
            break
        case "EncourageHostMsg":
            data = { avaUrl: "qrc:/host/sample/user_moon.png", onRewardHost: recorder("onRewardHost") }
            break
        case "GameResultMsg":
            data = { gameResult: "星星不眨眼 在「你画我猜」中获得了第一名", gameId: "1001", gameName: "你画我猜" }
            break
        case "GuessEndTipMsg":
        case "GuessItemTipMsg":
            data = { gameContent: "本轮结束，答案是「月亮」", gameMsgType: 1120, onGameClicked: recorder("onGameClicked") }
            break
        case "GiftTreeTips":
            data = { giftTreeTips: { desc: "星星不眨眼 为礼物树浇了水", jumpMsg: "去看看", jumpH5: recorder("jumpH5") } }
            break
        case "NewYearTips":
            data = { newYearTips: { content: "新春活动：集福卡 赢限定头像框", openH5: recorder("openH5") } }
            break
        case "RemindListenSong":
            data = {}
            break
        }
        for (var key in overrides)
            data[key] = overrides[key]
        return data
    }

    function createHost(kind, data, maxWidth) {
        var host = createTemporaryObject(rowHost, testCase.parent)
        verify(host !== null)
        host.row.itemData = data
        if (maxWidth !== undefined)
            host.row.proMaxWidth = maxWidth
        host.row.source = kindUrl(kind)
        compare(host.row.status, Loader.Ready)
        return host
    }

    function createRow(kind, data, maxWidth) {
        return createHost(kind, data, maxWidth).row.item
    }

    function child(item, name) {
        var found = item.objectName === name ? item : findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function texts(item, name) {
        var found = []
        var stack = [item]
        while (stack.length > 0) {
            var next = stack.pop()
            if (next.objectName === name)
                found.push(next.text)
            for (var i = next.children.length - 1; i >= 0; --i)
                stack.push(next.children[i])
        }
        return found
    }

    function longText(count) {
        return new Array(count + 1).join("长")
    }

    function init() {
        fakeCallLog.clear()
        ChatRoomIntimatModel.isNoiseClose = true
    }

    // --- what each kind shows ---

    function test_showsItsData_data() {
        return [
            { tag: "noble notice, can jump", kind: "NobleTips", values: {},
              shows: { linkText: "前去围观" }, pieces: ["恭喜 ", "星星不眨眼", " 开通了 公爵"] },
            { tag: "noble notice, details", kind: "NobleTips",
              values: { pieces: ["恭喜 ", "晚风"], canJump: false }, shows: { linkText: "查看详情" },
              pieces: ["恭喜 ", "晚风"] },
            { tag: "guard notice", kind: "GuardTips", values: {},
              shows: { tips: "<font color=\"#FFFFF385\">星星不眨眼</font> 成为了主播的守护" } },
            { tag: "guard card", kind: "GuardCardMsg", values: {}, shows: { nickName: "夜听主播" } },
            { tag: "follow card", kind: "FollowedCardMsg", values: {}, shows: { nickName: "夜听主播" } },
            { tag: "diamond level", kind: "DiamondLevelMsg", values: {},
              shows: { text: "恭喜 星星不眨眼 的钻石等级升至" } },
            { tag: "game result", kind: "GameResultMsg", values: {},
              shows: { result: "星星不眨眼 在「你画我猜」中获得了第一名", playLink: "我也要玩>" } },
            { tag: "guess round ended", kind: "GuessEndTipMsg", values: {},
              shows: { content: "本轮结束，答案是「月亮」", buttonText: "给ta打赏" } },
            { tag: "guess invitation", kind: "GuessItemTipMsg", values: {},
              shows: { content: "本轮结束，答案是「月亮」", buttonText: "开始游戏" } },
            { tag: "gift tree", kind: "GiftTreeTips", values: {},
              shows: { desc: "星星不眨眼 为礼物树浇了水", linkText: "去看看" } },
            { tag: "new year", kind: "NewYearTips", values: {}, shows: { content: "新春活动：集福卡 赢限定头像框" } }
        ]
    }

    function test_showsItsData(data) {
        var row = createRow(data.kind, message(data.kind, data.values))
        for (var name in data.shows)
            compare(child(row, name).text, data.shows[name], name)
        if (data.pieces)
            compare(texts(row, "piece"), data.pieces)
    }

    // Sizes the Part gives the fixed rows and the cards.
    function test_fixedSizes_data() {
        return [
            { tag: "guard card", kind: "GuardCardMsg", width: 55 + 324, height: 85 },
            { tag: "follow card", kind: "FollowedCardMsg", width: 55 + 324, height: 85 },
            { tag: "host encouragement", kind: "EncourageHostMsg", width: 312, height: 64 },
            { tag: "listen-song reminder", kind: "RemindListenSong", width: 237, height: 44 }
        ]
    }

    function test_fixedSizes(data) {
        var row = createRow(data.kind, message(data.kind))
        compare(row.width, data.width)
        compare(row.height, data.height)
    }

    function test_withinMaxWidth_data() {
        var longLine = longText(120)
        return [
            { tag: "noble notice", kind: "NobleTips", maxWidth: 300, extra: 0,
              values: { pieces: [longLine, "星星不眨眼"] }, wraps: "piece" },
            { tag: "guard notice", kind: "GuardTips", maxWidth: 300, extra: 0,
              values: { guardTips: longLine }, wraps: "tips" },
            { tag: "event notice", kind: "EventNoticeMsg", maxWidth: 300, extra: 0,
              values: { textStr: longLine }, wraps: "text" },
            { tag: "draw-and-guess tip", kind: "GuessItemTipMsg", maxWidth: 300, extra: 0,
              values: { gameContent: longLine }, wraps: "content" },
            { tag: "gift tree", kind: "GiftTreeTips", maxWidth: 300, extra: 0,
              values: { giftTreeTips: { desc: longLine, jumpMsg: "去看看", jumpH5: recorder("jumpH5") } }, wraps: "desc" },
            { tag: "new year", kind: "NewYearTips", maxWidth: 300, extra: 0,
              values: { newYearTips: { content: longLine, openH5: recorder("openH5") } }, wraps: "content" },
            // Their text may take the whole width and the row adds its own parts.
            { tag: "diamond level", kind: "DiamondLevelMsg", maxWidth: 300, extra: 2,
              values: { textStr: longLine }, wraps: "text" },
            { tag: "game result", kind: "GameResultMsg", maxWidth: 300, extra: 30,
              values: { gameResult: longLine }, wraps: "result" }
        ]
    }

    function test_withinMaxWidth(data) {
        var row = createRow(data.kind, message(data.kind, data.values), data.maxWidth)
        var text = child(row, data.wraps)
        // It wraps instead: more than one line (rich text counts no lines).
        verify(text.height > 2 * text.font.pixelSize, "it wraps: " + text.height)
        verify(text.width <= data.maxWidth + data.extra, text.width + " > " + (data.maxWidth + data.extra))
        if (data.extra === 0)
            verify(row.width <= data.maxWidth, row.width + " > " + data.maxWidth)
        // Everything of the row lies inside it.
        verify(text.mapToItem(row, text.width, 0).x <= row.width + data.extra)
    }

    function test_markupInNamesShowsAsText_data() {
        var markup = "<b>大</b><img src=\"http://example.invalid/x.png\"><font color=\"red\">红</font>"
        return [
            { tag: "guard card's host", kind: "GuardCardMsg", element: "nickName", values: { nickName: markup } },
            { tag: "follow card's host", kind: "FollowedCardMsg", element: "nickName", values: { nickName: markup } },
            { tag: "noble notice's piece", kind: "NobleTips", element: "piece",
              values: { pieces: [markup] } },
            { tag: "diamond level line", kind: "DiamondLevelMsg", element: "text", values: { textStr: markup } },
            { tag: "game result", kind: "GameResultMsg", element: "result", values: { gameResult: markup } },
            { tag: "draw-and-guess tip", kind: "GuessEndTipMsg", element: "content", values: { gameContent: markup } },
            { tag: "gift tree link", kind: "GiftTreeTips", element: "linkText",
              values: { giftTreeTips: { desc: "", jumpMsg: markup, jumpH5: recorder("jumpH5") } } }
        ]
    }

    function test_markupInNamesShowsAsText(data) {
        var markup = "<b>大</b><img src=\"http://example.invalid/x.png\"><font color=\"red\">红</font>"
        var row = createRow(data.kind, message(data.kind, data.values), 600)
        var element = child(row, data.element)
        compare(element.text, markup)
        compare(element.textFormat, Text.PlainText)
        // Every character typed takes room: nothing was read as markup.
        verify(element.implicitWidth > markup.length * 4, element.implicitWidth)
    }

    // --- actions ---

    function test_actions_data() {
        return [
            { tag: "noble notice's link", kind: "NobleTips", target: "linkMouse", object: "itemData",
              method: "onItemClicked", args: [] },
            { tag: "event notice's text", kind: "EventNoticeMsg", target: "textMouse", object: "itemData",
              method: "onContentClick", args: [] },
            { tag: "event notice's button", kind: "EventNoticeMsg", target: "rearMouse", object: "itemData",
              method: "onEventMsgClick", args: [] },
            { tag: "reward the host", kind: "EncourageHostMsg", target: "rewardButton", object: "itemData",
              method: "onRewardHost", args: [] },
            { tag: "play the game too", kind: "GameResultMsg", target: "playMouse", object: "GameListModel",
              method: "playGame", args: ["1001", "你画我猜", true] },
            { tag: "guess round ended", kind: "GuessEndTipMsg", target: "buttonMouse", object: "itemData",
              method: "onGameClicked", args: [] },
            { tag: "guess invitation", kind: "GuessItemTipMsg", target: "buttonMouse", object: "itemData",
              method: "onGameClicked", args: [] },
            { tag: "gift tree's link", kind: "GiftTreeTips", target: "linkMouse", object: "itemData",
              method: "jumpH5", args: [] },
            { tag: "new year's page", kind: "NewYearTips", target: "contentMouse", object: "itemData",
              method: "openH5", args: [] }
        ]
    }

    function test_actions(data) {
        var row = createRow(data.kind, message(data.kind))
        var target = child(row, data.target)
        verify(target.width > 0 && target.height > 0)
        mouseClick(target)
        compare(fakeCallLog.countOf(data.object, data.method), 1)
        compare(fakeCallLog.lastArgs(data.object, data.method), data.args)
    }

    // A joined guard or a followed host stays so: the card shows it and its
    // button takes no more clicks.
    function test_cardButton_data() {
        return [
            { tag: "guard card", kind: "GuardCardMsg", flag: "joinedGurd", button: "joinButton",
              method: "onJoinClicked", args: ["20001", "20210001"],
              before: "qrc:/resource/chatroom/message/guard-join.png",
              after: "qrc:/resource/chatroom/message/guard-joined.png" },
            { tag: "follow card", kind: "FollowedCardMsg", flag: "followed", button: "followButton",
              method: "onFollowClicked", args: ["20001"],
              before: "qrc:/resource/chatroom/message/follow-host.png",
              after: "qrc:/resource/chatroom/message/followed-host.png" }
        ]
    }

    function test_cardButton(data) {
        var itemData = message(data.kind)
        var row = createRow(data.kind, itemData)
        var button = child(row, data.button)
        var card = child(row, "card")
        compare(button.backImageNormal, data.before)
        compare(button.enabled, true)
        compare(button.width, 70)
        compare(button.height, 25)
        verify(button.mapToItem(card, button.width, 0).x <= card.width, "on the card")

        mouseClick(button)
        compare(fakeCallLog.countOf("itemData", data.method), 1)
        compare(fakeCallLog.lastArgs("itemData", data.method), data.args)

        itemData[data.flag] = true
        compare(button.backImageNormal, data.after)
        compare(button.enabled, false)
        mouseClick(button)
        compare(fakeCallLog.countOf("itemData", data.method), 1)
    }

    function test_eventNoticeIcons_data() {
        return [
            { tag: "icon and button", frontIcon: "qrc:/host/sample/noble_icon.png",
              rearIcon: "qrc:/host/sample/room_party.png" },
            { tag: "icon only", frontIcon: "qrc:/host/sample/noble_icon.png", rearIcon: "" },
            { tag: "button only", frontIcon: "", rearIcon: "qrc:/host/sample/room_party.png" },
            { tag: "neither", frontIcon: "", rearIcon: "" }
        ]
    }

    function test_eventNoticeIcons(data) {
        var text = "周末音乐节"
        var bare = createRow("EventNoticeMsg", message("EventNoticeMsg", { frontIcon: "", textStr: text }))
        var row = createRow("EventNoticeMsg", message("EventNoticeMsg", {
            frontIcon: data.frontIcon, rearIcon: data.rearIcon, textStr: text }))
        var rowText = child(row, "text")
        var bareText = child(bare, "text")

        compare(child(row, "frontIcon").visible, data.frontIcon !== "")
        if (data.frontIcon === "") {
            compare(rowText.implicitWidth, bareText.implicitWidth)
        } else {
            // The text begins after blanks that leave room for the 18-pixel icon.
            verify(rowText.text.indexOf("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;") >= 0)
            verify(rowText.implicitWidth - bareText.implicitWidth >= 18,
                   rowText.implicitWidth + " vs " + bareText.implicitWidth)
        }

        compare(child(row, "rearButton").visible, data.rearIcon !== "")
        compare(row.width, rowText.width + 128 - (data.rearIcon === "" ? 80 : 0))
        compare(row.height, rowText.height + 34)
    }

    function test_guessTipButton_data() {
        var rows = []
        var kinds = ["GuessEndTipMsg", "GuessItemTipMsg"]
        var types = [{ type: 1120, shown: true }, { type: 1208, shown: true }, { type: 0, shown: false },
                     { type: 1121, shown: false }, { type: 1207, shown: false }]
        for (var k = 0; k < kinds.length; ++k) {
            for (var t = 0; t < types.length; ++t)
                rows.push({ tag: kinds[k] + " " + types[t].type, kind: kinds[k], type: types[t].type,
                            shown: types[t].shown })
        }
        return rows
    }

    function test_guessTipButton(data) {
        var row = createRow(data.kind, message(data.kind, { gameMsgType: data.type }))
        compare(child(row, "gameButton").visible, data.shown)
        compare(row.width, 400)
    }

    // --- the noble notice's width ---

    function test_nobleWritesItsWidth() {
        var itemData = message("NobleTips")
        var nobleModel = itemData.nobleModel
        var host = createHost("NobleTips", itemData, 400)
        var row = host.row.item
        compare(nobleModel.maxWidth, 400)
        compare(row.width, 400)

        // A narrower list: written at once, and the row follows the model.
        host.row.proMaxWidth = 250
        compare(nobleModel.maxWidth, 250)
        compare(row.width, 250)
        host.row.proMaxWidth = 520
        compare(nobleModel.written.slice(-3), [400, 250, 520])
        compare(row.width, 520)
    }

    // --- the listen-song reminder ---

    function test_listenSong_data() {
        return [
            { tag: "white noise off", noiseClose: true,
              calls: ["musicPlayer.show", "MusicLogicHandler.onEntryClicked"] },
            // The logic calls the opener back once the player may open.
            { tag: "white noise on", noiseClose: false,
              calls: ["MusicLogicHandler.ensureWhiteNoise", "musicPlayer.show", "MusicLogicHandler.onEntryClicked"] }
        ]
    }

    function test_listenSong(data) {
        ChatRoomIntimatModel.isNoiseClose = data.noiseClose
        var row = createRow("RemindListenSong", message("RemindListenSong"))
        mouseClick(child(row, "listenButton"))
        compare(fakeCallLog.calls().map(function(c) { return c.object + "." + c.method }), data.calls)
    }

    // The music logic may call the opener back after the row is gone.
    function test_listenSongOpenerOutlivesItsRow() {
        var host = createHost("RemindListenSong", message("RemindListenSong"))
        var open = host.row.item.openerOfPlayer()
        host.row.source = ""
        wait(0)
        open()
        compare(fakeCallLog.calls().map(function(c) { return c.object + "." + c.method }),
                ["musicPlayer.show", "MusicLogicHandler.onEntryClicked"])
    }

    function test_listenSongWithoutPlayer() {
        var host = createHost("RemindListenSong", message("RemindListenSong"))
        host.player.active = false
        mouseClick(child(host.row.item, "listenButton"))
        compare(fakeCallLog.countOf("musicPlayer", "show"), 0)
        compare(fakeCallLog.countOf("MusicLogicHandler", "onEntryClicked"), 0)
    }
}
