import QtQml 2.12

// What the red-packet logic does for the room's entry carousel: the
// countdowns of the red packet and of the treasure box run while the entries
// show (the packets open when the red packet's reaches 00:00, its bubble
// saying so in the last seconds; the box opens when its own does), and a click
// on the red packet, grabbing one, is settled by the service outside the
// client. The treasure box's click is its own table's.
QtObject {
    id: table

    // One tick of the countdowns (tests make it short).
    property int _tickMs: 1000
    // The bubble shows this many seconds before the packets open.
    readonly property int _bubbleSeconds: 10
    // A packet sent while none waits opens after this many seconds.
    readonly property int _packetSeconds: 180

    property Timer _clock: Timer {
        interval: table._tickMs
        repeat: true
        running: boxEntryQmlModel.visible
        onTriggered: table._tick()
    }

    function _seconds(text) {
        var parts = /^(\d+):(\d\d)$/.exec(String(text))
        return parts ? Number(parts[1]) * 60 + Number(parts[2]) : 0
    }

    function _text(seconds) {
        var minutes = Math.floor(seconds / 60)
        var rest = seconds % 60
        return (minutes < 10 ? "0" : "") + minutes + ":" + (rest < 10 ? "0" : "") + rest
    }

    function _tick() {
        var packet = _seconds(redPacketEntryQmlModel.countDown)
        if (redPacketEntryQmlModel.visible && packet > 0) {
            packet -= 1
            redPacketEntryQmlModel.countDown = _text(packet)
            redPacketEntryQmlModel.bubbleVisible = packet > 0 && packet <= _bubbleSeconds
        }
        var box = _seconds(TreasureEntryQmlModel.countText)
        if (!TreasureEntryQmlModel.opened && box > 0) {
            box -= 1
            TreasureEntryQmlModel.countText = _text(box)
            if (box === 0)
                TreasureEntryQmlModel.opened = true
        }
    }

    // A packet was sent into the room (the send window's table): the entry
    // shows it, and its countdown starts unless one runs already.
    function _packetSent() {
        redPacketEntryQmlModel.packetCount += 1
        if (_seconds(redPacketEntryQmlModel.countDown) === 0)
            redPacketEntryQmlModel.countDown = _text(_packetSeconds)
        redPacketEntryQmlModel.visible = true
        boxEntryQmlModel.visible = true
    }

    // Grabbing a packet is settled by the service, outside the client.
    function onRedPacketEntryClicked() {
        hostAnswers.unavailable()
    }
}
