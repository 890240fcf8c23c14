// The pushing of a dispatch order, as the order logic runs it for both order
// models (PushOrderQmlModel, PushVoiceQmlModel): the push's countdown, the
// wait before the order may be pushed to more talents, and a held talent
// pulled onto a seat.

// How long a push runs, and the wait before pushing to more talents, in
// seconds.
var pushSeconds = 180
var pushMoreSeconds = 30

function _seconds(text) {
    var parts = /^(\d+):(\d\d)$/.exec(String(text))
    return parts ? Number(parts[1]) * 60 + Number(parts[2]) : 0
}

function _text(seconds) {
    var minutes = Math.floor(seconds / 60)
    var rest = seconds % 60
    return (minutes < 10 ? "0" : "") + minutes + ":" + (rest < 10 ? "0" : "") + rest
}

// The host pushes the order: a new push starts its countdown; pushing to
// more talents while it runs makes them wait again.
function push(model) {
    if (!model.ispushing)
        model.timetiming = _text(pushSeconds)
    model.pushmoretiming = pushMoreSeconds
    model.ispushing = true
}

// One second of a push.
function tick(model) {
    var left = _seconds(model.timetiming)
    if (left > 0)
        model.timetiming = _text(left - 1)
    if (model.pushmoretiming > 0)
        model.pushmoretiming -= 1
}

// "抱上麦": the held talent takes the first free seat of the talents' kind
// (the seats of its empty label, "大神位" or "声优位"), else any free
// seat but the bosses'; their row shows them seated.
function holdOnGod(takenList, uid, seatLabels) {
    var row = -1
    for (var i = 0; i < takenList.count; ++i) {
        if (String(takenList.get(i).uid) === String(uid))
            row = i
    }
    if (row < 0)
        return
    var seats = templateModel.seatModels
    var free = -1
    for (var j = 0; j < seats.length && free < 0; ++j) {
        if (seats[j].seatState === 0 && seatLabels.indexOf(seats[j].seatEmptyDesc) >= 0)
            free = j
    }
    if (free < 0) {
        hostAnswers.toast(qsTr("暂无空闲麦位"))
        return
    }
    var talent = takenList.get(row)
    seats[free].avaImage = talent.avaUrl
    seats[free].seatNick = talent.nickName
    seats[free].seatState = 1
    takenList.setProperty(row, "userIsOnSeat", true)
}
