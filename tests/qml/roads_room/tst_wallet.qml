import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/ChatRoom"
import "Road.js" as Road

// The money roads: the user has one diamond balance, which every window that
// shows one shows alike (the red packet, the game reward, the decorations,
// the order payment), and a payment lowers it everywhere. A dispatch order's
// card in the feed is paid in diamonds when they cover it; only when they do
// not does "确认支付" open the coin window, whose diamond row then reads
// "余额不足" rightly, and the app coin pays.
TestCase {
    id: testCase

    name: "WalletRoads"
    when: windowShown
    width: 1280
    height: 708

    Component {
        id: pageComponent

        HvlChatRoom {
        }
    }

    SignalSpy {
        id: toasts
        target: QmlSignalManager
        signalName: "showToast"
    }

    function init() {
        fakeCallLog.clear()
        toasts.clear()
        hostWallet.reset()
        mainView.chatRoomVisible = true
        sendRedPacket.visible = false
        // The sample room's order waits for payment.
        normalMsgModel.orderCard("C20210001").payStatus = "1"
    }

    function createPage() {
        var page = createTemporaryObject(pageComponent, testCase.parent)
        verify(page !== null)
        tryVerify(function() { return Road.inputRowReady(page) }, 20000, "the input row")
        return page
    }

    function click(root, item) {
        tryVerify(function() { return Road.settled(testCase, item, root) }, 20000, item ? item.objectName : "")
        mouseClick(item)
    }

    // The feed's order card of the sample room, scrolled into view.
    function orderCard(page) {
        var card = null
        tryVerify(function() {
            card = Road.allWhere(page, function(o) {
                return o.ordercontractId === "C20210001" && Road.shown(o)
            })[0]
            return card !== undefined
        }, 20000, "the order card")
        var list = card.parent
        while (list && list.positionViewAtEnd === undefined)
            list = list.parent
        list.positionViewAtEnd()
        return card
    }

    // The card's own pay button (its coin window has one too).
    function cardPayButton(card) {
        return Road.allNamed(card, "payButton").filter(function(b) { return b.textStr !== undefined })[0]
    }

    // The balances the windows of the room show, as their texts read.
    function shownBalances(page) {
        click(page, Road.visibleNamed(page, "redPacketButton"))
        var packet = null
        tryVerify(function() { return (packet = Road.visibleNamed(page, "normalDiamond")) !== null }, 20000)
        var shown = { redPacket: packet.text }
        sendRedPacket.visible = false
        // The game reward's "我的钻石" and the decoration detail's balance.
        shown.gameReward = String(GuessPreModel.InvitorDiamonds)
        var invite = Road.allNamed(page, "gameInvitePre")[0]
        verify(invite !== undefined)
        verify(Road.withText(invite, shown.gameReward).length > 0, shown.gameReward)
        shown.decorations = pendantDetail.balance
        return shown
    }

    function test_oneBalanceEverywhere() {
        var page = createPage()
        compare(shownBalances(page), { redPacket: "12800", gameReward: "12800", decorations: "12800" })

        // The order of 240 diamonds: the balance covers it, the card pays.
        var card = orderCard(page)
        compare(card.orderbalanceStatus, "1")
        verify(!Road.shown(Road.allNamed(card, "shortage")[0]))
        var pay = cardPayButton(card)
        compare(pay.textStr, "确认支付")
        click(page, pay)
        compare(fakeCallLog.lastArgs("PushVoiceQmlModel", "onPayNow"), ["C20210001", "20002", 8])
        compare(Road.allNamed(card, "coinPay")[0].visible, false)
        tryVerify(function() { return Road.shown(Road.allNamed(card, "paid")[0]) })
        compare(hostWallet.diamonds, 12560)
        compare(hostWallet.coins, 500)
        compare(shownBalances(page), { redPacket: "12560", gameReward: "12560", decorations: "12560" })
    }

    // Diamonds short of the order: the app coin pays through the coin window
    // (which says the diamonds fall short), or, with neither, "立即充值".
    function test_shortOfDiamonds_data() {
        return [
            { tag: "the coin covers it", diamonds: 100, coins: 500, status: "2", button: "确认支付", shortage: false,
              coinsAfter: 497 },
            { tag: "neither covers it", diamonds: 100, coins: 1, status: "0", button: "立即充值", shortage: true,
              coinsAfter: 1 }
        ]
    }

    function test_shortOfDiamonds(data) {
        hostWallet.diamonds = data.diamonds
        hostWallet.coins = data.coins
        var page = createPage()
        var card = orderCard(page)
        compare(card.orderbalanceStatus, data.status)
        compare(Road.shown(Road.allNamed(card, "shortage")[0]), data.shortage)
        var pay = cardPayButton(card)
        compare(pay.textStr, data.button)
        click(page, pay)
        var coinPay = Road.allNamed(card, "coinPay")[0]
        if (data.status === "0") {
            compare(fakeCallLog.lastArgs("PushVoiceQmlModel", "onRechargeNow"), ["C20210001"])
            compare(coinPay.visible, false)
            return
        }
        tryCompare(coinPay, "visible", true)
        compare(Road.allNamed(coinPay.contentItem, "diamondBalance")[0].text, "余额" + data.diamonds)
        verify(Road.withText(coinPay.contentItem, "余额不足").length > 0)
        compare(Road.allNamed(coinPay.contentItem, "coinBalance")[0].text, "余额:" + data.coins + "(1Zelvani币=100钻石)")
        click(coinPay.contentItem, Road.allNamed(coinPay.contentItem, "payButton")[0])
        compare(fakeCallLog.lastArgs("PushVoiceQmlModel", "onPayNow"), ["C20210001", "20002", 1])
        tryCompare(coinPay, "visible", false)
        compare(hostWallet.coins, data.coinsAfter)
        compare(hostWallet.diamonds, data.diamonds)
        tryVerify(function() { return Road.shown(Road.allNamed(card, "paid")[0]) })
    }
}
