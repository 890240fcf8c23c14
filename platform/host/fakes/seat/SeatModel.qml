import QtQml 2.12

// One element of `templateModel.seatModels`: what a microphone seat shows.
// Clicks are recorded under "templateModel.seatModels[<index>]".
QtObject {
    id: seat

    // Seat view: 0 ordinary, 2 and 3 blind date, 7 boss.
    property int seatUI: 0
    // 0 empty, 1 taken, 2 locked.
    property int seatState: 0
    property string avaImage: ""
    property string seatNo: ""
    property string seatNick: ""
    property string seatEmptyDesc: ""
    property string voiceWave: ""
    property bool waveVisible: false
    property bool isOffline: false
    property string seatBorder: ""
    property string seatIdentify: ""
    property bool seatMute: false
    property string honorImg: ""
    property bool honerVisible: false
    property string animateUrl: ""
    property bool isPlay: false
    property string countDownText: ""
    property bool countDownVisible: false
    // Blind-date seats only. 0 none, 1 chosen, 2 not choosable, 3 reveal.
    property int blindState: 0
    // 0 male side, 1 female side.
    property int type: 0
    property bool charmVisible: false
    property string charmText: ""
    property bool goldMicVisible: false
    property bool selected: false
    property bool crownVisible: false

    function logName() {
        return "templateModel.seatModels[" + templateModel.seatModels.indexOf(seat) + "]"
    }

    function onSeatClicked(x, y) {
        fakeCallLog.record(logName(), "onSeatClicked", [x, y])
    }

    function onSeatRightClicked(x, y) {
        fakeCallLog.record(logName(), "onSeatRightClicked", [x, y])
    }
}
