import QtQml 2.12

// Sleep link in an intimate room as the room logic runs it: the friend
// accepts the user's invitation a moment later, the time together counts up
// on the panel, ending it shows the result card; the white noise chosen is
// the room's once confirmed.
QtObject {
    id: sleep

    // How long the friend takes to accept, in milliseconds.
    property int _acceptAfter: 2000
    property int _link: 0
    property int _seconds: 0
    // The white noise picked in the chooser, until confirmed.
    property int _pickedType: 0
    property bool _pickedClose: true

    function _two(value) {
        return (value < 10 ? "0" : "") + value
    }

    function _clock(seconds) {
        return _two(Math.floor(seconds / 3600)) + ":" + _two(Math.floor(seconds / 60) % 60) + ":" + _two(seconds % 60)
    }

    function _count(number) {
        hostAnswers.after(1000, function() {
            if (number !== sleep._link || !ChatRoomIntimatModel.isSleepLink)
                return
            sleep._seconds += 1
            ChatRoomIntimatModel.timeStr = sleep._clock(sleep._seconds)
            sleep._count(number)
        })
    }

    function _start() {
        var number = ++_link
        _seconds = 0
        var now = new Date()
        ChatRoomIntimatModel.startTimeStr = _two(now.getHours()) + ":" + _two(now.getMinutes())
        ChatRoomIntimatModel.timeStr = _clock(0)
        ChatRoomIntimatModel.isSleepLink = true
        _count(number)
    }

    function inviteLinkSleep() {
        var number = ++_link
        hostAnswers.after(_acceptAfter, function() {
            if (number === sleep._link && ChatRoomIntimatModel.inviteLinkSleepVisible)
                sleep._start()
        })
    }

    function onInviteReply(accepted) {
        if (accepted)
            _start()
    }

    function abortSleepLink() {
        ++_link
        ChatRoomIntimatModel.resTimeString = _clock(_seconds)
        ChatRoomIntimatModel.isSleepLink = false
        ChatRoomIntimatModel.linkSleepResultCard()
    }

    // Sleep link's play is explained on a web page.
    function openSleepIntroduce() {
        hostAnswers.unavailable()
    }

    function toastMusicPlaying() {
        hostAnswers.toast(qsTr("房间音乐播放中，请先关闭音乐"))
    }

    function onNoiseClicked(close, type) {
        _pickedClose = close
        _pickedType = type
        ChatRoomIntimatModel.noiseType = type
    }

    function onConfirmNoise() {
        ChatRoomIntimatModel.isNoiseClose = _pickedClose
        for (var i = 0; i < ChatRoomIntimatModel.whiteNoiseList.count; ++i) {
            var noise = ChatRoomIntimatModel.whiteNoiseList.get(i)
            if (noise.type === _pickedType)
                ChatRoomIntimatModel.noiseIcon = noise.icon
        }
    }
}
