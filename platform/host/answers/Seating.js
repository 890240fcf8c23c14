// Where the signed-in user sits, as the room logic keeps it: the tables of
// the seats and of the tool bar share it.

// The seat the user sits on, or -1.
function ownSeat() {
    var seats = templateModel.seatModels
    for (var i = 0; i < seats.length; ++i) {
        if (seats[i].seatState === 1 && seats[i].seatNick === mainView.userName)
            return i
    }
    return -1
}

// The first empty seat of that seat view (any view when seatUI is undefined),
// or -1.
function freeSeat(seatUI) {
    var seats = templateModel.seatModels
    for (var i = 0; i < seats.length; ++i) {
        if (seats[i].seatState === 0 && (seatUI === undefined || seats[i].seatUI === seatUI))
            return i
    }
    return -1
}

function _empty(seat) {
    seat.seatState = 0
    seat.avaImage = ""
    seat.seatNick = ""
    seat.waveVisible = false
    seat.seatMute = false
    seat.seatBorder = ""
}

// The picture of the pendant the user wears (not a chat bubble), or "".
function wornPendant() {
    for (var i = 0; i < userDecorateModel.count; ++i) {
        var row = userDecorateModel.get(i)
        if (row.userOwnerStatus === 1 && row.userUseStatus !== 0 && row.pendantTypeDesc !== "聊天气泡")
            return row.pendantImg
    }
    return ""
}

// The pendant worn shows round the avatar of the user's seat.
function showPendant() {
    var own = ownSeat()
    if (own >= 0)
        templateModel.seatModels[own].seatBorder = wornPendant()
}

// The user moves onto seat index (leaving the seat they sat on): the seat
// shows them (their microphone's mute and their pendant too), the tool bar offers the
// leave-seat button instead of the up-seat ones, and a minimised room page
// comes back.
function takeSeat(index) {
    var seats = templateModel.seatModels
    var own = ownSeat()
    if (own === index)
        return
    if (own >= 0)
        _empty(seats[own])
    var seat = seats[index]
    seat.avaImage = mainView.avatarUrl
    seat.seatNick = mainView.userName
    seat.seatMute = RoomToolBarQmlModel.micMute
    seat.seatBorder = wornPendant()
    seat.seatState = 1
    RoomToolBarQmlModel.upSeatVisible = false
    RoomToolBarQmlModel.downSeatVisible = true
    templateModel.selfUpSeat()
}

// The user leaves their seat: the up-seat buttons come back.
function leaveSeat() {
    var own = ownSeat()
    if (own >= 0)
        _empty(templateModel.seatModels[own])
    RoomToolBarQmlModel.downSeatVisible = false
    RoomToolBarQmlModel.upSeatVisible = true
}

// The user's microphone is muted or opened: their seat shows it.
function showMute(muted) {
    var own = ownSeat()
    if (own >= 0)
        templateModel.seatModels[own].seatMute = muted
}
