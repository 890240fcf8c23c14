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
}

// The user moves onto seat index (leaving the seat they sat on): the seat
// shows them, the tool bar offers the leave-seat button, and a minimised room
// page comes back.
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
    seat.seatState = 1
    RoomToolBarQmlModel.downSeatVisible = true
    templateModel.selfUpSeat()
}

// The user leaves their seat.
function leaveSeat() {
    var own = ownSeat()
    if (own >= 0)
        _empty(templateModel.seatModels[own])
    RoomToolBarQmlModel.downSeatVisible = false
}
