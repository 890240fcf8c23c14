.pragma library

// What a seat shows when it has no seat object: the room logic may hand over
// fewer seat objects than a template lays out (a template switch can arrive
// before the new seat list), or delete a seat object while its seat still
// shows it. Such a seat shows empty and reports nothing.

var vacantSeat = Object.freeze({
    seatUI: 0,
    seatState: 0,
    avaImage: "",
    seatNo: "",
    seatNick: "",
    seatEmptyDesc: "",
    voiceWave: "",
    waveVisible: false,
    isOffline: false,
    seatBorder: "",
    seatIdentify: "",
    seatMute: false,
    honorImg: "",
    honerVisible: false,
    animateUrl: "",
    isPlay: false,
    countDownText: "",
    countDownVisible: false,
    blindState: 0,
    type: 0,
    charmVisible: false,
    charmText: "",
    goldMicVisible: false,
    selected: false,
    crownVisible: false,
    onSeatClicked: function (x, y) {},
    onSeatRightClicked: function (x, y) {}
})

function orVacant(seat) {
    return seat ? seat : vacantSeat
}
