import QtQml 2.12

// What the red-packet logic does for the room's entry carousel. The
// countdowns of the red packet and of the treasure box run while the entry
// area shows (the box opens when its own reaches 00:00). The red packets wait
// in turn: the entry counts them and shows the first one's countdown, its
// bubble saying so in the last seconds. At 00:00 the packet opens for
// grabbing ("开抢"); a click then grabs the user's share of its diamonds,
// which the user's wallet receives, and the packet leaves the entry. One the
// user leaves alone is grabbed up by the room a while later and leaves too.
// The next one then counts down; after the last the entry hides.
QtObject {
    id: table

    // One tick of the countdowns (tests make it short).
    property int _tickMs: 1000
    // The bubble shows this many seconds before a packet opens.
    readonly property int _bubbleSeconds: 10
    // A packet waiting behind another counts down this long once it is first.
    readonly property int _packetSeconds: 180
    // An open packet is grabbed up by the room's other users in this many ticks.
    property int _openSeconds: 30
    // What the entry shows while the first packet is open.
    readonly property string _openText: qsTr("开抢")
    // A packet of the room whose amount the logic was not told (the sample's).
    readonly property var _samplePacket: ({ diamonds: 2000, count: 10, seconds: _packetSeconds })

    // The room's packets in turn: { diamonds, count, seconds } (seconds: the
    // countdown it starts with once it is first).
    property var _packets: []
    // Ticks left until the open packet is grabbed up.
    property int _openLeft: 0

    property Timer _clock: Timer {
        interval: table._tickMs
        repeat: true
        running: boxEntryQmlModel.visible
        onTriggered: table._tick()
    }

    // Another room: the packets of the room left stay there.
    property Connections _room: Connections {
        target: mainView
        function onRoomUpdate() {
            table._packets = []
            table._openLeft = 0
        }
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

    function _isOpen() {
        return redPacketEntryQmlModel.packetCount > 0 && redPacketEntryQmlModel.countDown === _openText
    }

    // The packets the entry counts, those the logic was not told of first.
    function _known() {
        var packets = _packets.slice()
        while (packets.length < redPacketEntryQmlModel.packetCount)
            packets.unshift(_samplePacket)
        return packets.slice(packets.length - redPacketEntryQmlModel.packetCount)
    }

    function _tick() {
        var entry = redPacketEntryQmlModel
        if (entry.visible && entry.packetCount > 0) {
            if (_isOpen()) {
                if (--_openLeft <= 0)
                    _leave()
            } else {
                var packet = Math.max(0, _seconds(entry.countDown) - 1)
                entry.countDown = _text(packet)
                entry.bubbleVisible = packet > 0 && packet <= _bubbleSeconds
                if (packet === 0)
                    _open()
            }
        }
        var box = _seconds(TreasureEntryQmlModel.countText)
        if (!TreasureEntryQmlModel.opened && box > 0) {
            box -= 1
            TreasureEntryQmlModel.countText = _text(box)
            if (box === 0)
                TreasureEntryQmlModel.opened = true
        }
    }

    function _open() {
        redPacketEntryQmlModel.countDown = _openText
        redPacketEntryQmlModel.bubbleVisible = false
        _openLeft = _openSeconds
    }

    // The first packet leaves the entry; the next one counts down.
    function _leave() {
        var packets = _known()
        packets.shift()
        _packets = packets
        _openLeft = 0
        redPacketEntryQmlModel.packetCount = packets.length
        redPacketEntryQmlModel.bubbleVisible = false
        if (packets.length === 0) {
            redPacketEntryQmlModel.countDown = ""
            redPacketEntryQmlModel.visible = false
            return
        }
        redPacketEntryQmlModel.countDown = _text(packets[0].seconds)
        if (packets[0].seconds === 0)
            _open()
    }

    // A packet was sent into the room (the send window's table): the entry
    // shows it; when no other waits, it counts down from its start time (or
    // opens at once).
    function _packetSent(diamonds, count, seconds) {
        var packets = _known()
        packets.push({ diamonds: diamonds, count: count, seconds: seconds })
        _packets = packets
        redPacketEntryQmlModel.packetCount = packets.length
        if (packets.length === 1) {
            redPacketEntryQmlModel.countDown = _text(seconds)
            if (seconds === 0)
                _open()
        }
        redPacketEntryQmlModel.visible = true
        boxEntryQmlModel.visible = true
    }

    // The user's share of a lucky packet: a random part of an even share's
    // double, at least one diamond; the last share is what is left.
    function _share(packet) {
        if (packet.count <= 1)
            return packet.diamonds
        var even = packet.diamonds / packet.count
        return Math.max(1, Math.min(packet.diamonds, Math.floor(even * 2 * Math.random()) + 1))
    }

    // An open packet: the user grabs a share, and it leaves the entry. One
    // still counting down cannot be grabbed yet.
    function onRedPacketEntryClicked() {
        if (redPacketEntryQmlModel.packetCount <= 0)
            return
        if (!_isOpen()) {
            hostAnswers.toast(qsTr("红包还没开抢，请稍候"))
            return
        }
        var share = _share(_known()[0])
        hostWallet.receive(share)
        hostAnswers.toast(qsTr("抢到%1钻石").arg(share))
        _leave()
    }
}
