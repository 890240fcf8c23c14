import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12

// The sing and order cards of the feed: the sing order card, the song-order
// notices and the boss's order confirmation with its pay button.
TestCase {
    id: testCase

    name: "Cards"
    when: windowShown

    // Stands for the message list's delegate.
    Component {
        id: rowHost

        Item {
            property alias row: delegate

            width: 900
            height: 600

            Loader {
                id: delegate

                property var itemData
                property real proMaxWidth: 600
                property var proNicknameTaillight: ""
                property var proListViewModel: null
            }
        }
    }

    Component {
        id: talentsModel

        ListModel {}
    }

    function recorder(method) {
        return function() {
            fakeCallLog.record("itemData", method, Array.prototype.slice.call(arguments))
        }
    }

    function user() {
        return { avaUrl: "qrc:/host/sample/avatar.png", uid: "20001", showWarning: false, nickName: "夜听主播",
                 nickNameColor: "#FFA2A3A5", nicknameTaillight: "", nickLightId: "", superNoble: false,
                 superNobleRank: 0, nobleIcon: "", tags: [],
                 guardTagModel: { customizedName: "", textColour: "", fmName: "", gold: false, iconUrl: "", level: 0 },
                 msgBubbleImg: "", noBubbleImg: true, onAvaClicked: recorder("onAvaClicked"),
                 onNicknameTaillightClick: recorder("onNicknameTaillightClick"),
                 onBubbleImgClick: recorder("onBubbleImgClick") }
    }

    function singData(overrides) {
        var data = { userInfo: user(), curMicIndex: "", nextMicIndex: "", curSingAvatar: "", nextSingAvatar: "",
                     curOfficeLabel: "", nextOfficeLabel: "", curSingName: "", noticeMsg: "",
                     onSingOrderClicked: recorder("onSingOrderClicked") }
        for (var key in overrides)
            data[key] = overrides[key]
        return data
    }

    function tipsData(type) {
        return { type: type, bossName: "星星不眨眼", bossUid: "20002", bossAccid: "acc20002",
                 bossAvatar: "qrc:/host/sample/user_star.png", singerName: "夜听主播", singerUid: "20001",
                 singerAccid: "acc20001", singerAvatar: "qrc:/host/sample/user_moon.png", songContent: "《晴天》",
                 switchUserCard: recorder("switchUserCard"), switchMicOrder: recorder("switchMicOrder"),
                 chatToBoss: recorder("chatToBoss") }
    }

    function payData(overrides, talents) {
        var model = createTemporaryObject(talentsModel, testCase)
        for (var i = 0; i < (talents === undefined ? 1 : talents); ++i)
            model.append({ uid: "3000" + i, avatar: "qrc:/host/sample/avatar.png", nickname: "达人" + i,
                           categoryLabelImg: "", price: "120" })
        var data = { contractId: "C1", payStatus: "1", balanceStatus: "1", bossUid: "20002", orderPrice: "240",
                     zvBalance: "500", diamondBalance: "1200", payTalenter: model }
        for (var key in overrides)
            data[key] = overrides[key]
        return data
    }

    function createRow(kind, data) {
        var host = createTemporaryObject(rowHost, testCase.parent)
        verify(host !== null)
        host.row.itemData = data
        host.row.source = "qrc:/qml/ChatRoom/MsgList/" + kind + ".qml"
        compare(host.row.status, Loader.Ready)
        return host.row.item
    }

    function child(item, name) {
        var found = findChild(item, name)
        verify(found !== null, name)
        return found
    }

    function init() {
        fakeCallLog.clear()
    }

    // --- sing order card ---

    function test_singCard_data() {
        return [
            { tag: "no singers", values: {}, cur: "无", next: "无", singing: false, notice: false,
              curAvatar: "qrc:/resource/chatroom/micOrder/icon_singer_empty.png",
              nextAvatar: "qrc:/resource/chatroom/micOrder/icon_singer_empty.png" },
            { tag: "both singers", values: { curMicIndex: "1麦", nextMicIndex: "3麦", curSingName: "夜听主播",
                                             curSingAvatar: "qrc:/host/sample/user_moon.png",
                                             nextSingAvatar: "qrc:/host/sample/user_star.png" },
              cur: "1麦", next: "3麦", singing: true, notice: false,
              curAvatar: "qrc:/host/sample/user_moon.png", nextAvatar: "qrc:/host/sample/user_star.png" },
            { tag: "notice", values: { noticeMsg: "点歌请先排麦，每人每轮一首" }, cur: "无", next: "无",
              singing: false, notice: true,
              curAvatar: "qrc:/resource/chatroom/micOrder/icon_singer_empty.png",
              nextAvatar: "qrc:/resource/chatroom/micOrder/icon_singer_empty.png" }
        ]
    }

    function test_singCard(data) {
        var row = createRow("SingOrderMsg", singData(data.values))
        var cur = child(row, "curTile")
        var next = child(row, "nextTile")
        compare(child(cur, "seat").text, data.cur)
        compare(child(next, "seat").text, data.next)
        compare(child(cur, "avatar").url, data.curAvatar)
        compare(child(next, "avatar").url, data.nextAvatar)
        compare(child(cur, "singing").visible, data.singing)
        var card = child(row, "card")
        var notice = child(row, "notice")
        compare(notice.visible, data.notice)
        compare(card.width, 312)
        compare(card.height, data.notice ? 97 + notice.height + 16 : 97)
        compare(row.width, card.width + 30)
        compare(row.height, card.height + 40)
    }

    function test_singCardBadgesAndLongSeat() {
        var row = createRow("SingOrderMsg", singData({ curMicIndex: "一个很长很长很长的麦位名字",
                                                       curOfficeLabel: "qrc:/host/sample/noble_icon.png" }))
        var cur = child(row, "curTile")
        compare(child(cur, "badge").visible, true)
        compare(child(child(row, "nextTile"), "badge").visible, false)
        var seat = child(cur, "seat")
        compare(seat.width, 70)
        verify(seat.truncated)
    }

    function test_singCardClick() {
        var row = createRow("SingOrderMsg", singData({}))
        mouseClick(child(row, "card"))
        compare(fakeCallLog.countOf("itemData", "onSingOrderClicked"), 1)
    }

    // --- song order notices ---

    function lineText(row) {
        var line = child(row, "firstLine")
        var text = ""
        for (var i = 0; i < line.children.length; ++i) {
            if (line.children[i].text !== undefined)
                text += line.children[i].text
        }
        return text
    }

    function test_songTips_data() {
        var boss = ["20002", "acc20002", "星星不眨眼", "qrc:/host/sample/user_star.png"]
        var singer = ["20001", "acc20001", "夜听主播", "qrc:/host/sample/user_moon.png"]
        return [
            { tag: "0 ordered", type: 0, text: "星星不眨眼点歌《晴天》，演唱者夜听主播", link: "查看待唱名单",
              method: "switchMicOrder", args: [] },
            { tag: "1 about to sing", type: 1, text: "你点的歌曲《晴天》即将开唱，演唱者夜听主播", link: "查看待唱名单",
              method: "switchMicOrder", args: [] },
            { tag: "2 get ready", type: 2, text: "请准备演唱歌曲《晴天》，点歌人星星不眨眼", link: "查看待唱名单",
              method: "switchMicOrder", args: [] },
            { tag: "3 not finished", type: 3, text: "歌手夜听主播未唱完歌曲《晴天》，可以私聊歌手继续演唱",
              link: "私聊歌手", method: "chatToBoss", args: singer },
            { tag: "4 more songs", type: 4, text: "歌手夜听主播还有《晴天》，可以私聊歌手继续演唱", link: "私聊歌手",
              method: "chatToBoss", args: singer },
            { tag: "5 ask the boss", type: 5, text: "还有歌曲未唱完，主动私聊老板星星不眨眼继续演唱 ", link: "私聊老板",
              method: "chatToBoss", args: boss }
        ]
    }

    function test_songTips(data) {
        var row = createRow("OrderSongTips", tipsData(data.type))
        compare(row.width, 600)
        compare(row.height, 48)
        compare(lineText(row), data.text)
        var link = child(row, "link")
        compare(child(row, "linkText").text, data.link)
        mouseClick(link)
        compare(fakeCallLog.countOf("itemData", data.method), 1)
        compare(fakeCallLog.lastArgs("itemData", data.method), data.args)
    }

    function test_songTipsNames_data() {
        return [
            { tag: "boss of 0", type: 0, kind: "segment_boss", uid: "20002" },
            { tag: "singer of 0", type: 0, kind: "segment_singer", uid: "20001" },
            { tag: "boss of 2", type: 2, kind: "segment_boss", uid: "20002" },
            { tag: "singer of 3", type: 3, kind: "segment_singer", uid: "20001" },
            { tag: "boss of 5", type: 5, kind: "segment_boss", uid: "20002" }
        ]
    }

    function test_songTipsNames(data) {
        var row = createRow("OrderSongTips", tipsData(data.type))
        mouseClick(child(row, data.kind))
        compare(fakeCallLog.countOf("itemData", "switchUserCard"), 1)
        compare(fakeCallLog.lastArgs("itemData", "switchUserCard"), [data.uid])
        // Fixed words and the song open nothing.
        var song = findChild(row, "segment_value")
        if (song !== null)
            mouseClick(song)
        mouseClick(child(row, "segment_word"))
        compare(fakeCallLog.countOf("itemData", "switchUserCard"), 1)
    }

    function test_songTipsUnknownType() {
        var row = createRow("OrderSongTips", tipsData(6))
        compare(row.height, 48)
        compare(row.width, 600)
        compare(child(row, "layout").item, null)
    }

    // --- boss pay card ---

    function test_payStatus_data() {
        return [
            { tag: "0 to pay", status: "0", title: "确认订单", button: true, paid: false, expired: false },
            { tag: "1 to pay", status: "1", title: "确认订单", button: true, paid: false, expired: false },
            { tag: "2 paid", status: "2", title: "点单信息", button: false, paid: true, expired: false },
            { tag: "3 expired", status: "3", title: "点单信息", button: false, paid: false, expired: true }
        ]
    }

    function test_payStatus(data) {
        var row = createRow("BossPayMsg", payData({ payStatus: data.status }))
        compare(row.orderpaystatus, data.status)
        compare(child(row, "title").text, data.title)
        compare(child(row, "payButton").visible, data.button)
        compare(child(row, "paid").visible, data.paid)
        compare(child(row, "expired").visible, data.expired)
        compare(child(row, "total").text, "240")
    }

    function test_payButton_data() {
        return [
            { tag: "balance too low", balance: "0", text: "立即充值", shortage: true, method: "onRechargeNow",
              args: ["C1"] },
            { tag: "pay at once", balance: "1", text: "确认支付", shortage: false, method: "onPayNow",
              args: ["C1", "20002", 8] },
            { tag: "coin window", balance: "2", text: "确认支付", shortage: false, method: "" }
        ]
    }

    function test_payButton(data) {
        var row = createRow("BossPayMsg", payData({ balanceStatus: data.balance }))
        var button = child(row, "payButton")
        compare(button.textStr, data.text)
        compare(button.width, 96)
        compare(child(row, "shortage").visible, data.shortage)
        var coinPay = child(row, "coinPay")
        mouseClick(button)
        if (data.method !== "") {
            compare(fakeCallLog.countOf("PushVoiceQmlModel", data.method), 1)
            compare(fakeCallLog.lastArgs("PushVoiceQmlModel", data.method), data.args)
            compare(coinPay.visible, false)
        } else {
            compare(fakeCallLog.countOf("PushVoiceQmlModel", "onPayNow"), 0)
            compare(fakeCallLog.countOf("PushVoiceQmlModel", "onRechargeNow"), 0)
            compare(coinPay.visible, true)
            compare(coinPay.bossid, "20002")
            compare(coinPay.contractid, "C1")
            compare(coinPay.zvbalance, "500")
            compare(coinPay.diamondbalance, "1200")
            compare(coinPay.balancestatus, "2")
            compare(coinPay.diamondtotal, "240")
            coinPay.close()
        }
    }

    function test_talentList_data() {
        return [
            { tag: "one talent", talents: 1, height: 70, bar: false },
            { tag: "three talents", talents: 3, height: 186, bar: false },
            { tag: "four talents", talents: 4, height: 204, bar: true },
            { tag: "five talents", talents: 5, height: 204, bar: true }
        ]
    }

    function test_talentList(data) {
        var row = createRow("BossPayMsg", payData({}, data.talents))
        var list = child(row, "talents")
        compare(list.count, data.talents)
        compare(list.height, data.height)
        compare(row.height, 102 + data.height)
        var bar = child(row, "talentsBar")
        compare(bar.policy === ScrollBar.AlwaysOn, data.bar)
    }

    function test_talentRow() {
        var row = createRow("BossPayMsg", payData({}, 1))
        var list = child(row, "talents")
        list.model.setProperty(0, "nickname", "一个特别特别特别特别特别长的达人昵称")
        var talent = list.itemAtIndex(0)
        compare(talent.useruid, "30000")
        compare(talent.height, 58)
        var name = child(talent, "nickname")
        compare(name.width, 100)
        verify(name.truncated)
        list.model.setProperty(0, "nickname", "晚风")
        compare(name.width, name.implicitWidth)
        compare(child(talent, "price").text, "120")
    }

    function test_balanceSignal_data() {
        return [
            { tag: "own contract", contract: "C1", balance: "0", text: "立即充值", shortage: true },
            { tag: "another contract", contract: "C2", balance: "1", text: "确认支付", shortage: false }
        ]
    }

    function test_balanceSignal(data) {
        var row = createRow("BossPayMsg", payData({ balanceStatus: "1" }))
        PushVoiceQmlModel.sigBalanceStatus(data.contract, "0")
        compare(row.orderbalanceStatus, data.balance)
        compare(child(row, "payButton").textStr, data.text)
        compare(child(row, "shortage").visible, data.shortage)
    }
}
