import QtQml 2.12

// What the red-packet logic does when the send window calls it.
QtObject {
    // The packet goes out: the window closes, the diamonds leave the
    // user's wallet and the room's entry banner shows the red-packet entry,
    // which counts one more packet, opening at the start time chosen.
    function requestSendPacket() {
        if (!sendRedPacket.canSend || !hostWallet.pay(Number(sendRedPacket.diamond)))
            return
        var diamonds = Number(sendRedPacket.diamond)
        var count = Number(sendRedPacket.count)
        sendRedPacket.diamond = ""
        sendRedPacket.count = ""
        sendRedPacket.title = ""
        sendRedPacket.isWorld = false
        sendRedPacket.visible = false
        hostAnswers.table("redPacketEntryQmlModel")._packetSent(diamonds, count, _startSeconds())
    }

    // The start time chosen ("立即开抢", "1分钟后", ...), in seconds.
    function _startSeconds() {
        var config = sendRedPacket.config
        for (var i = 0; i < config.count; ++i) {
            var minutes = /(\d+)分钟后/.exec(config.get(i).desc)
            if (config.get(i).select)
                return minutes ? Number(minutes[1]) * 60 : 0
        }
        return 0
    }

    // Topping up is a payment, outside the client.
    function jumpDepositPage() {
        hostAnswers.unavailable()
    }
}
