import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/IM/sessionDetail"

// The message items of the IM message list: what each kind shows, the
// bubble frame's sides and margins, and what the cards open. An item stands
// here as in a row of the list: it reads maxWidth from its holder (this
// scene) and the row's MsgModel and SenderModel (the host's sample message
// and sender, set up per case).
Item {
    id: scene

    // What the list's row Loader gives its item.
    property int maxWidth: 600

    width: 1000
    height: 900

    Component {
        id: messageListComponent
        IMMessageList {
            width: 600
            height: 2000
            model: msgListModel
        }
    }

    Component {
        id: detailPageComponent
        SessionDetailPage {}
    }

    TestCase {
        id: test
        name: "MessageItems"
        when: windowShown

        readonly property string itemFolder: "qrc:/qml/IM/sessionDetail/IMMessgeItem/"
        // Every member an item reads, empty.
        readonly property var blank: ({
            selfMsg: false, msgStateText: "", msgStateTextColor: "#747578", showText: "", timeHint: "",
            text: "", stickerPath: "", path: "", width: 0, height: 0, playing: false, giftImgUrl: "", msg: "",
            icon: "", name: "", showNo: "", cardDesc: "", title: "", desc: "", url: "", headImage: "",
            content: "", linkVisible: false, linkTitle: "", businessName: "", source: "", avatar: "",
            nickname: "", catIcon: "", catName: "", roomTitle: "", priceRange: "", updateTime: "", memo: "",
            isStart: false, valid: false
        })

        function init() {
            scene.maxWidth = 600
            SenderModel.avatar = "qrc:/host/sample/user_star.png"
            fakeCallLog.clear()
        }

        // The sample message holds exactly fields (every other member empty).
        function setMessage(fields) {
            for (var key in blank)
                MsgModel[key] = fields.hasOwnProperty(key) ? fields[key] : blank[key]
        }

        function createItem(view, fields) {
            setMessage(fields || {})
            var component = Qt.createComponent(itemFolder + view + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var item = createTemporaryObject(component, scene)
            verify(item, view)
            return item
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found, name)
            return found
        }

        // What each item shows of its message

        function test_fields_data() {
            return [
                {tag: "time hint", view: "TimeHintItem", fields: {timeHint: "昨天 21:10"},
                 expect: {"": {text: "昨天 21:10", color: "#747578"}}},
                {tag: "warning", view: "WarningItem", fields: {text: "请勿轻信转账"},
                 expect: {"": {text: "请勿轻信转账", topPadding: 10, color: "#747578"}}},
                {tag: "sticker", view: "IMStickerMsg", fields: {stickerPath: "qrc:/host/sample/noble_icon.png"},
                 expect: {sticker: {cacheSource: "qrc:/host/sample/noble_icon.png", width: 140, height: 140}}},
                {tag: "picture", view: "IMImageMsg",
                 fields: {path: "qrc:/host/sample/room_party.png", width: 160, height: 90},
                 expect: {picture: {cacheSource: "qrc:/host/sample/room_party.png", width: 160, height: 90}}},
                {tag: "voice", view: "AudioItem", fields: {showText: "8\"", playing: false},
                 expect: {voiceText: {text: "8\"", color: "#ffffff"}, voiceIcon: {visible: true},
                          voiceAnimation: {visible: false}}},
                {tag: "gift", view: "IMGift", fields: {giftImgUrl: "qrc:/host/sample/noble_icon.png", msg: "告白气球 x1"},
                 expect: {cardTitle: {text: "告白气球 x1"}, cardPicture: {visible: true, width: 52},
                          cardSubtitle: {visible: false}, cardLink: {textStr: "送礼物", visible: true}}},
                {tag: "person card", view: "IMPersonCard",
                 fields: {icon: "qrc:/host/sample/user_moon.png", name: "夜猫子", showNo: "20005", cardDesc: "查看主页"},
                 expect: {cardTitle: {text: "夜猫子"}, cardSubtitle: {text: "ID: 20005", visible: true, height: 17},
                          cardPicture: {url: "qrc:/host/sample/user_moon.png"}, cardLink: {textStr: "查看主页"}}},
                {tag: "room card", view: "IMRoomCard",
                 fields: {icon: "qrc:/host/sample/room_radio.png", name: "深夜电台", showNo: "8848", cardDesc: "进入房间"},
                 expect: {cardTitle: {text: "深夜电台"}, cardSubtitle: {text: "8848", visible: true, height: 17},
                          cardLink: {textStr: "进入房间"}}},
                {tag: "activity", view: "IMActivityShare",
                 fields: {icon: "qrc:/host/sample/live_stage.png", title: "周末狂欢夜", desc: "领取头像框",
                          url: "https://example.invalid/a", cardDesc: "查看活动"},
                 expect: {cardTitle: {text: "周末狂欢夜"}, cardSubtitle: {text: "领取头像框", height: 34},
                          cardLine: {visible: true}, cardLink: {textStr: "查看活动", visible: true}}},
                {tag: "notice", view: "CommonNoticeItem",
                 fields: {headImage: "qrc:/host/sample/live_stage.png", title: "系统通知", content: "订单已完成",
                          linkVisible: true, linkTitle: "去评价"},
                 expect: {headImage: {cacheSource: "qrc:/host/sample/live_stage.png", width: 234, height: 119},
                          headImageBlock: {visible: true}, noticeTitle: {text: "系统通知", visible: true},
                          noticeContent: {text: "订单已完成"}, linkBlock: {visible: true},
                          noticeLink: {textStr: "去评价"}}},
                {tag: "business card", view: "CommonCardItem",
                 fields: {businessName: "Quorvel语音", headImage: "qrc:/host/sample/room_game.png", title: "新人专享",
                          content: "首单立减", source: "来自 官方活动", linkTitle: "去看看"},
                 expect: {businessName: {text: "Quorvel语音", visible: true}, cardTitle: {text: "新人专享"},
                          cardContent: {text: "首单立减"}, cardSource: {text: "来自 官方活动"},
                          cardLink: {textStr: "去看看", textColorNormal: "#FF16AEF0"},
                          cardPicture: {url: "qrc:/host/sample/room_game.png"}}},
                {tag: "app only", view: "IMAppOnly", fields: {title: "语音红包", msg: "发来一个红包"},
                 expect: {appOnlyTitle: {text: "语音红包"}, appOnlyMsg: {text: "发来一个红包"},
                          appOnlyHint: {text: "请到app上查看"}}},
                {tag: "dubbing", view: "IMDubNotice",
                 fields: {avatar: "qrc:/host/sample/user_moon.png", nickname: "夜猫子", content: "为你配了一段音"},
                 expect: {dubAvatar: {url: "qrc:/host/sample/user_moon.png", width: 40, radius: 20},
                          dubNickname: {text: "夜猫子"}, dubContent: {text: "为你配了一段音"}}},
                {tag: "order", view: "OrderDispatchItem",
                 fields: {catIcon: "qrc:/host/sample/room_game.png", catName: "王者荣耀", roomTitle: "开黑上分",
                          priceRange: "10-20", updateTime: "03-01", memo: "会玩辅助", isStart: true},
                 expect: {catName: {text: "王者荣耀"}, catIcon: {avaImageSource: "qrc:/host/sample/room_game.png"},
                          orderValue0: {text: "开黑上分"}, orderValue1: {text: "10-20"},
                          orderValue2: {text: "03-01"}, memo: {text: "会玩辅助"},
                          orderButton: {textStr: "去接单", enabled: true}}},
                {tag: "redirect", view: "OrderRedirectPersonRoom",
                 fields: {title: "专属客服", content: "点击进入个人房", valid: true},
                 expect: {redirectTitle: {text: "专属客服", color: "#ffe8e8e9"},
                          redirectContent: {text: "点击进入个人房", color: "#80ffffff"},
                          serviceButton: {enabled: true, width: 88, height: 28}}},
                {tag: "song order", view: "IMOrderSongCard", fields: {title: "点歌订单", content: "为你点了一首《晚安》"},
                 expect: {songTitle: {text: "点歌订单"}, songContent: {text: "为你点了一首《晚安》", width: 248},
                          songCard: {width: 384, height: 88}}}
            ]
        }

        function test_fields(data) {
            var item = createItem(data.view, data.fields)
            for (var name in data.expect) {
                var target = name === "" ? item : child(item, name)
                var props = data.expect[name]
                for (var prop in props) {
                    if (prop === "color" || prop === "textColorNormal")
                        verify(Qt.colorEqual(target[prop], props[prop]), name + "." + prop + ": " + target[prop])
                    else
                        compare(target[prop], props[prop], name + "." + prop)
                }
            }
        }

        // Text messages

        function messageText(item) {
            var edit = child(item, "messageText")
            return edit.getText(0, edit.length)
        }

        // showText is rich text from the model layer: its markup takes effect,
        // and what the model escaped shows as typed.
        function test_textIsRichText_data() {
            return [
                {tag: "bold", showText: "<b>bold</b> text", shown: "bold text", bold: true},
                {tag: "escaped by the model", showText: "&lt;b&gt;x&lt;/b&gt; &amp;", shown: "<b>x</b> &", bold: false},
                {tag: "plain", showText: "在吗？明天一起开黑", shown: "在吗？明天一起开黑", bold: false}
            ]
        }

        function test_textIsRichText(data) {
            var item = createItem("TextItem", {showText: data.showText})
            var edit = child(item, "messageText")
            compare(edit.textFormat, TextEdit.RichText)
            compare(messageText(item), data.shown)
            compare(edit.getFormattedText(0, edit.length).indexOf("font-weight:600") >= 0
                    || edit.getFormattedText(0, edit.length).indexOf("font-weight:700") >= 0, data.bold)
        }

        function test_textLineBreaks() {
            var item = createItem("TextItem", {showText: "第一行<br>第二行"})
            var edit = child(item, "messageText")
            compare(edit.lineCount, 2)
            verify(/^第一行\s第二行$/.test(messageText(item)))
        }

        function test_textWrapsAt340() {
            var shortItem = createItem("TextItem", {showText: "好"})
            var shortEdit = child(shortItem, "messageText")
            compare(shortEdit.width, 340)
            verify(shortEdit.contentWidth < 50)
            compare(child(shortItem, "bubble").width, child(shortItem, "content").width + 24)
            compare(child(shortItem, "content").width, shortEdit.contentWidth)

            var longItem = createItem("TextItem", {showText: new Array(80).join("长")})
            var longEdit = child(longItem, "messageText")
            verify(longEdit.lineCount > 1)
            verify(longEdit.contentWidth <= 340)
            verify(longEdit.contentWidth > 300)
            compare(child(longItem, "bubble").height, longEdit.contentHeight + 16)
        }

        // The bubble frame

        function test_sides_data() {
            return [
                {tag: "peer", self: false, bubble: "qrc:/resource/im/bubble/im_bubble_left.png"},
                {tag: "own", self: true, bubble: "qrc:/resource/im/bubble/im_bubble_blue_right.png"}
            ]
        }

        function test_sides(data) {
            SenderModel.avatar = "qrc:/host/sample/avatar.png"
            var item = createItem("TextItem", {showText: "你好", selfMsg: data.self})
            var avatar = child(item, "avatar")
            var bubble = child(item, "bubble")
            compare(item.isLeft, !data.self)
            compare(String(bubble.source), data.bubble)
            compare(avatar.avaImageSource, "qrc:/host/sample/avatar.png")
            compare(avatar.width, 36)
            compare(item.width, 36 + 12 + bubble.width)
            if (data.self) {
                compare(avatar.x, item.width - 36)
                compare(bubble.x, 0)
            } else {
                compare(avatar.x, 0)
                compare(bubble.x, 48)
            }
        }

        function test_stateLine_data() {
            return [
                {tag: "peer, empty", self: false, state: ""},
                {tag: "own, read", self: true, state: "已读"}
            ]
        }

        function test_stateLine(data) {
            var item = createItem("TextItem", {showText: "你好", selfMsg: data.self, msgStateText: data.state,
                                               msgStateTextColor: "#16AEF0"})
            var bubble = child(item, "bubble")
            var line = child(item, "stateLine")
            compare(line.text, data.state)
            verify(Qt.colorEqual(line.color, "#16AEF0"))
            compare(line.font.pixelSize, 12)
            compare(line.y, bubble.height + 5)
            compare(item.height, bubble.height + line.height + 5)
            verify(item.height >= bubble.height + 5)
            if (data.self)
                compare(line.x + line.width, bubble.x + bubble.width)
            else
                compare(line.x, bubble.x)
        }

        function test_noBubble_data() {
            return [
                {tag: "sticker", view: "IMStickerMsg", fields: {stickerPath: "qrc:/host/sample/noble_icon.png"}},
                {tag: "picture", view: "IMImageMsg", fields: {path: "qrc:/host/sample/room_party.png", width: 120,
                                                                height: 80}}
            ]
        }

        function test_noBubble(data) {
            var item = createItem(data.view, data.fields)
            var bubble = child(item, "bubble")
            var content = child(item, "content")
            compare(String(bubble.source), "")
            compare(item.horizontalMargin, 0)
            compare(item.verticalMargin, 0)
            compare(bubble.width, content.width)
            compare(bubble.height, content.height)
        }

        function test_marginsWithBubble_data() {
            return [
                {tag: "text", view: "TextItem", vertical: 8},
                {tag: "gift", view: "IMGift", vertical: 12},
                {tag: "person", view: "IMPersonCard", vertical: 8},
                {tag: "room", view: "IMRoomCard", vertical: 12},
                {tag: "activity", view: "IMActivityShare", vertical: 10},
                {tag: "notice", view: "CommonNoticeItem", vertical: 12},
                {tag: "business", view: "CommonCardItem", vertical: 8},
                {tag: "app only", view: "IMAppOnly", vertical: 8}
            ]
        }

        function test_marginsWithBubble(data) {
            var item = createItem(data.view, {showText: "x", title: "t", msg: "m"})
            var bubble = child(item, "bubble")
            var content = child(item, "content")
            compare(bubble.width, content.width + 24)
            compare(bubble.height, content.height + 2 * data.vertical)
            compare(content.x, 12)
            compare(content.y, data.vertical)
        }

        // Plain items

        function test_giftWithoutPicture() {
            var item = createItem("IMGift", {msg: "告白气球 x1"})
            verify(!child(item, "cardPicture").visible)
            compare(child(item, "cardTitle").parent.x, 0)
            compare(child(item, "content").width, 260)
        }

        function test_voicePlays() {
            var item = createItem("AudioItem", {showText: "8\""})
            verify(child(item, "voiceIcon").visible)
            verify(!child(item, "voiceAnimation").visible)
            // A click anywhere on the item, the avatar too.
            mouseClick(item, 5, 5)
            compare(fakeCallLog.countOf("MsgModel", "onClicked"), 1)
            verify(MsgModel.playing)
            verify(!child(item, "voiceIcon").visible)
            verify(child(item, "voiceAnimation").visible)
            verify(child(item, "voiceAnimation").playing)
            compare(child(item, "clickArea").cursorShape, Qt.PointingHandCursor)
            mouseClick(child(item, "voiceText"))
            compare(fakeCallLog.countOf("MsgModel", "onClicked"), 2)
            verify(child(item, "voiceIcon").visible)
        }

        // Cards

        function test_openers_data() {
            return [
                {tag: "picture", view: "IMImageMsg", fields: {path: "qrc:/host/sample/room_party.png", width: 100,
                                                                height: 60}, target: "picture", method: "openImage"},
                {tag: "person", view: "IMPersonCard", fields: {name: "夜猫子", cardDesc: "查看主页"},
                 target: "cardLink", method: "openPersonCard"},
                {tag: "room", view: "IMRoomCard", fields: {name: "深夜电台", cardDesc: "进入房间"},
                 target: "cardLink", method: "openRoomCard"},
                {tag: "activity", view: "IMActivityShare", fields: {title: "狂欢", url: "https://example.invalid/a",
                                                                       cardDesc: "查看活动"},
                 target: "cardLink", method: "openLinkUrl"},
                {tag: "notice", view: "CommonNoticeItem", fields: {content: "c", linkVisible: true, linkTitle: "去看看"},
                 target: "noticeLink", method: "openLinkUrl"},
                {tag: "business", view: "CommonCardItem", fields: {title: "t", linkTitle: "去看看"},
                 target: "cardLink", method: "openLinkUrl"},
                {tag: "order", view: "OrderDispatchItem", fields: {catName: "王者荣耀", isStart: true},
                 target: "orderButton", method: "openLinkUrl"},
                {tag: "redirect", view: "OrderRedirectPersonRoom", fields: {title: "t", valid: true},
                 target: "serviceButton", method: "openLinkUrl"}
            ]
        }

        function test_openers(data) {
            var item = createItem(data.view, data.fields)
            var target = child(item, data.target)
            verify(target.visible)
            mouseClick(target)
            compare(fakeCallLog.countOf("MsgModel", data.method), 1)
            compare(fakeCallLog.count, 1)
        }

        function test_giftLinkOpensNothing() {
            var item = createItem("IMGift", {msg: "告白气球 x1"})
            mouseClick(child(item, "cardLink"))
            compare(fakeCallLog.count, 0)
        }

        function test_personNumber_data() {
            return [
                {tag: "person without number", view: "IMPersonCard", showNo: "", visible: false},
                {tag: "person with number", view: "IMPersonCard", showNo: "1", visible: true},
                {tag: "room without number", view: "IMRoomCard", showNo: "", visible: true}
            ]
        }

        function test_personNumber(data) {
            var item = createItem(data.view, {name: "n", showNo: data.showNo})
            compare(child(item, "cardSubtitle").visible, data.visible)
        }

        function test_activityWithoutLink() {
            var item = createItem("IMActivityShare", {title: "狂欢", desc: "d", cardDesc: "查看活动"})
            verify(!child(item, "cardLine").visible)
            verify(!child(item, "cardLink").visible)
            var content = child(item, "content")
            // The picture row and the first gap only.
            compare(content.height, child(item, "cardPicture").parent.height + 9)
            mouseClick(item, item.width / 2, item.height - 10)
            compare(fakeCallLog.count, 0)
        }

        function test_noticeWithContentOnly() {
            var item = createItem("CommonNoticeItem", {content: "你的订单已完成"})
            verify(!child(item, "headImageBlock").visible)
            verify(!child(item, "noticeTitle").visible)
            verify(!child(item, "linkBlock").visible)
            verify(child(item, "noticeContent").visible)
            compare(child(item, "content").height, child(item, "noticeContent").height)
        }

        function test_noticeTitleGap() {
            var item = createItem("CommonNoticeItem", {title: "系统通知", content: "c"})
            var title = child(item, "noticeTitle")
            compare(child(item, "noticeContent").y, title.y + title.height)
            compare(title.height, title.contentHeight + 8)
        }

        function test_cancelledOrder() {
            var item = createItem("OrderDispatchItem", {catName: "王者荣耀", isStart: false})
            var button = child(item, "orderButton")
            compare(button.textStr, "已取消")
            verify(!button.enabled)
            compare(button.textColorNormal, "#747578")
            compare(button.backColorNormal, "#46474B")
            mouseClick(button)
            compare(fakeCallLog.count, 0)
        }

        function test_orderLayout() {
            scene.maxWidth = 700
            var item = createItem("OrderDispatchItem", {catName: "王者荣耀", memo: new Array(200).join("备"),
                                                        isStart: true})
            compare(item.width, 700 - 32)
            var button = child(item, "orderButton")
            compare(button.x + button.width, item.width - 15)
            compare(button.y + button.height, item.height - 10)
            var memo = child(item, "memo")
            compare(memo.width, item.width - 24 - memo.x - button.width - 32)
            verify(memo.truncated)
        }

        function test_redirect_data() {
            return [
                {tag: "wide list", maxWidth: 600, valid: true, width: 452},
                {tag: "narrow list", maxWidth: 500, valid: true, width: 404},
                {tag: "exactly 548", maxWidth: 548, valid: true, width: 452},
                {tag: "no longer valid", maxWidth: 600, valid: false, width: 452}
            ]
        }

        function test_redirect(data) {
            scene.maxWidth = data.maxWidth
            var item = createItem("OrderRedirectPersonRoom", {title: "专属客服", content: "c", valid: data.valid})
            compare(child(item, "redirectColumn").width, data.width)
            compare(child(item, "redirectContent").width, data.width - 14)
            compare(child(item, "avatar").avaImageSource, "")
            var picture = data.valid ? "qrc:/resource/im/bubble/im_bubble_redirect.png"
                                     : "qrc:/resource/im/bubble/im_bubble_redirect_disable.png"
            compare(String(child(item, "bubble").source), picture)
            verify(Qt.colorEqual(child(item, "redirectTitle").color, data.valid ? "#FFE8E8E9" : "#80E8E8E9"))
            verify(Qt.colorEqual(child(item, "redirectContent").color, data.valid ? "#80FFFFFF" : "#40FFFFFF"))
            var button = child(item, "serviceButton")
            compare(button.enabled, data.valid)
            mouseClick(button)
            compare(fakeCallLog.countOf("MsgModel", "openLinkUrl"), data.valid ? 1 : 0)
        }

        function test_noAvatar_data() {
            return [
                {tag: "order, peer", view: "OrderDispatchItem", self: false},
                {tag: "order, own", view: "OrderDispatchItem", self: true},
                {tag: "dubbing, own", view: "IMDubNotice", self: true},
                {tag: "song, peer", view: "IMOrderSongCard", self: false}
            ]
        }

        function test_noAvatar(data) {
            var item = createItem(data.view, {selfMsg: data.self, title: "t", catName: "c", nickname: "n"})
            compare(findChild(item, "avatar"), null)
            compare(findChild(item, "bubble"), null)
        }

        function test_dubNoticeSize() {
            var item = createItem("IMDubNotice", {nickname: "夜猫子", content: "为你配了一段音"})
            var avatar = child(item, "dubAvatar")
            var content = child(item, "dubContent")
            compare(avatar.parent.x, 12)
            compare(item.width, avatar.parent.width + 24)
            compare(item.height, 40 + 16)
            compare(content.x, child(item, "dubNickname").x + child(item, "dubNickname").width + 5)
        }

        function test_songCardCentred() {
            scene.maxWidth = 600
            var item = createItem("IMOrderSongCard", {title: "点歌订单"})
            compare(item.width, 568)
            compare(child(item, "songCard").x, (568 - 384) / 2)
        }

        // In the message list each item shows its own row's message, not the
        // sample one.
        function test_listRowsShowTheirOwnMessage() {
            setMessage({showText: "the context sample"})
            var list = createTemporaryObject(messageListComponent, scene)
            tryVerify(function () { return list.itemAtIndex(2) !== null }, 20000)
            var loader = list.itemAtIndex(1).children[0]
            tryVerify(function () { return loader.status === Loader.Ready }, 20000)
            compare(messageText(loader.item), "在吗？第1条")
            compare(loader.item.isLeft, true)
            var own = list.itemAtIndex(2).children[0]
            tryVerify(function () { return own.status === Loader.Ready }, 20000)
            compare(own.item.isLeft, false)
            compare(child(own.item, "avatar").avaImageSource, "qrc:/host/sample/avatar.png")
        }

        // The demo's gallery session: every kind in one list, from the
        // host's own message objects (notices and orders have sessions of
        // their own).
        function test_sampleGallery() {
            var page = createTemporaryObject(detailPageComponent, scene)
            sessionDetailManager.currentSessionAppid = "quorvel"
            sessionDetailManager.currentSessionId = "20004"
            var list = null
            // Every row loads its own document: a loaded machine may take
            // seconds over them.
            tryVerify(function () {
                list = findChild(page, "messageList")
                return list !== null && list.visible && list.count > 0
            }, 20000)
            var kinds = {}
            for (var i = 0; i < list.count; ++i) {
                // The list may still be settling at its end, and a row it
                // scrolls away from is destroyed: each try asks for the row
                // again rather than holding on to a delegate that may be gone.
                var loader = null
                tryVerify(function () {
                    list.positionViewAtIndex(i, ListView.Contain)
                    var row = list.itemAtIndex(i)
                    loader = row !== null ? row.children[0] : null
                    return loader !== null && loader.status === Loader.Ready
                }, 20000, "row " + i)
                verify(loader.item.width > 0 && loader.item.height > 0, loader.source)
                kinds[String(loader.source).replace(/.*\//, "")] = true
            }
            compare(Object.keys(kinds).sort(), [
                "AudioItem.qml", "CommonCardItem.qml", "IMActivityShare.qml", "IMAppOnly.qml", "IMDubNotice.qml",
                "IMGift.qml", "IMImageMsg.qml", "IMOrderSongCard.qml", "IMPersonCard.qml", "IMRoomCard.qml",
                "IMStickerMsg.qml", "OrderRedirectPersonRoom.qml", "TextItem.qml", "TimeHintItem.qml", "WarningItem.qml"])
        }
    }
}
