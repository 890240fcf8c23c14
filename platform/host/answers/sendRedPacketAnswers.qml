import QtQml 2.12

// What the red-packet logic does when the send window calls it.
QtObject {
    // The packet goes out: the window closes, the diamonds leave the
    // balance and the room's entry banner shows the red-packet entry, which
    // counts one more packet (its countdown starting).
    function requestSendPacket() {
        if (!sendRedPacket.canSend)
            return
        sendRedPacket.normalDiamond = String(Number(sendRedPacket.normalDiamond) - Number(sendRedPacket.diamond))
        sendRedPacket.diamond = ""
        sendRedPacket.count = ""
        sendRedPacket.title = ""
        sendRedPacket.isWorld = false
        sendRedPacket.visible = false
        hostAnswers.table("redPacketEntryQmlModel")._packetSent()
    }

    // Topping up is a payment, outside the client.
    function jumpDepositPage() {
        hostAnswers.unavailable()
    }
}
