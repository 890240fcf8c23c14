import QtQml 2.12

// The blind-date flow of templateModel as the room logic runs it for the
// host: the steps (preparation, choosing, reveal), the duel mode, its length,
// the pairing, the charm race on the PK bar, the result and the punishment.
QtObject {
    id: flow

    property string calls: "templateModel"
    property QtObject fake: templateModel

    // Each duel is numbered; the timers of an ended one do nothing.
    property int _duel: 0
    property int _secondsLeft: 0
    // Charm the sides gain while the duel runs (the room's gifts), by second.
    property var _gains: [ { at: 2, male: 0, female: 52 }, { at: 4, male: 99, female: 0 }, { at: 7, male: 0, female: 66 } ]

    function _taken(side) {
        var seats = templateModel.seatModels
        for (var i = 1; i < seats.length; ++i) {
            if (seats[i].seatState === 1 && seats[i].type === side)
                return seats[i]
        }
        return null
    }

    function _clock(seconds) {
        var minutes = Math.floor(seconds / 60)
        var rest = seconds % 60
        return (minutes < 10 ? "0" : "") + minutes + ":" + (rest < 10 ? "0" : "") + rest
    }

    function _tick(number) {
        hostAnswers.after(1000, function() {
            if (number !== flow._duel || !blindPKModel.isPKing)
                return
            flow._secondsLeft -= 1
            blindPKModel.pkCountDown = flow._clock(Math.max(0, flow._secondsLeft))
            var elapsed = flow._elapsed + 1
            flow._elapsed = elapsed
            for (var i = 0; i < flow._gains.length; ++i) {
                var gain = flow._gains[i]
                if (gain.at !== elapsed)
                    continue
                if (gain.male > 0) {
                    blindPKModel.maleCharm += gain.male
                    blindPKModel.maleCharmAddChanged(gain.male)
                }
                if (gain.female > 0) {
                    blindPKModel.femaleCharm += gain.female
                    blindPKModel.femaleCharmAddChanged(gain.female)
                }
                blindPKModel.adjustBk()
            }
            if (flow._secondsLeft <= 0)
                flow.stopBlindPK()
            else
                flow._tick(number)
        })
    }
    property int _elapsed: 0

    function _setBlindState(state) {
        var seats = templateModel.seatModels
        for (var i = 1; i < seats.length; ++i) {
            seats[i].blindState = seats[i].seatState === 1 ? state : 0
            seats[i].selected = false
        }
    }

    // The seated guests of one side, in seat order.
    function _side(side) {
        var seats = templateModel.seatModels
        var guests = []
        for (var i = 1; i < seats.length; ++i) {
            if (seats[i].seatState === 1 && seats[i].type === side)
                guests.push(seats[i])
        }
        return guests
    }

    // The host publishes a guest's choice in the reveal step (a click on the
    // guest's "公布" veil): the veil lifts, the chosen guest is marked and the
    // room is told. In the sample each guest chose the guest of the other
    // side seated in the same place of their row. False when the click is no
    // publishing.
    function _publish(index) {
        var guest = templateModel.seatModels[index]
        if (!templateModel.isCurrentHost || !guest || guest.blindState !== 3)
            return false
        var others = _side(guest.type === 0 ? 1 : 0)
        var place = _side(guest.type).indexOf(guest)
        guest.blindState = 0
        if (others.length === 0) {
            normalMsgModel.appendPureText(qsTr("「%1」没有选择心动嘉宾").arg(guest.seatNick), "#FFFE3D9C")
            return true
        }
        var chosen = others[place % others.length]
        chosen.selected = true
        normalMsgModel.appendPureText(qsTr("「%1」的心动嘉宾是「%2」").arg(guest.seatNick).arg(chosen.seatNick),
                                      "#FFFE3D9C")
        return true
    }

    // The centre label of the PK bar for each phase (the duel's count-down
    // lies over it).
    function _stepDesc() {
        if (templateModel.blindPKStep === 1)
            return "qrc:/host/sample/pk_desc_duel.png"
        return templateModel.blindPKStep > 1 ? "qrc:/host/sample/pk_desc_punish.png" : "qrc:/host/sample/pk_desc_ready.png"
    }

    function onNextStep() {
        templateModel.currentStep = (templateModel.currentStep + 1) % 3
        _setBlindState(templateModel.currentStep === 2 ? 3 : 0)
    }

    function onReset() {
        templateModel.currentStep = 0
        _setBlindState(0)
    }

    function switchBlindMode(isPK) {
        ++_duel
        templateModel.isPKModel = isPK
        templateModel.blindPKStep = 0
        templateModel.startPKEnabled = isPK && _contenders()
        // The duel's buttons take the next-step button's place.
        templateModel.nextStepBtnVisible = !isPK
        blindPKModel.stepDescBk = _stepDesc()
        blindPKModel.isPKing = false
        blindPKModel.isPunish = false
        blindPKModel.maleCharm = 0
        blindPKModel.femaleCharm = 0
        blindPKModel.adjustBk()
    }

    // The host is asked for the duel's length.
    function onStartPK() {
        templateModel.choosePKTime()
    }

    // The contenders: the first male and the first female guest seated.
    function _contenders() {
        var male = _taken(0)
        var female = _taken(1)
        if (!male || !female)
            return false
        blindPKModel.maleAvatar = male.avaImage
        blindPKModel.maleNick = male.seatNick
        blindPKModel.femaleAvatar = female.avaImage
        blindPKModel.femaleNick = female.seatNick
        return true
    }

    function startBlindPK(seconds) {
        if (!_contenders())
            return
        ++_duel
        blindPKModel.maleCharm = 0
        blindPKModel.femaleCharm = 0
        blindPKModel.isPunish = false
        blindPKModel.isDraw = false
        blindPKModel.isMaleWin = false
        blindPKModel.isFemaleWin = false
        blindPKModel.maleResultTag = ""
        blindPKModel.femaleResultTag = ""
        _secondsLeft = seconds
        _elapsed = 0
        blindPKModel.pkCountDown = _clock(seconds)
        blindPKModel.isPKing = true
        blindPKModel.adjustBk()
        blindPKModel.animVisible = true
        templateModel.blindPKStep = 1
        blindPKModel.stepDescBk = _stepDesc()
        _tick(_duel)
    }

    function stopBlindPK() {
        ++_duel
        blindPKModel.isPKing = false
        var male = blindPKModel.maleCharm
        var female = blindPKModel.femaleCharm
        var winner = male === female ? -1 : (male > female ? 0 : 1)
        blindPKModel.isDraw = winner === -1
        blindPKModel.isMaleWin = winner === 0
        blindPKModel.isFemaleWin = winner === 1
        blindPKModel.isPunish = true
        templateModel.blindPKStep = 2
        blindPKModel.stepDescBk = _stepDesc()
        templateModel.showPKResult(winner, [blindPKModel.maleAvatar, blindPKModel.femaleAvatar],
                                   [blindPKModel.maleNick, blindPKModel.femaleNick], [1, 0])
    }

    function stopPKPunish() {
        blindPKModel.isPunish = false
        blindPKModel.isDraw = false
        blindPKModel.isMaleWin = false
        blindPKModel.isFemaleWin = false
        blindPKModel.maleCharm = 0
        blindPKModel.femaleCharm = 0
        blindPKModel.adjustBk()
        templateModel.blindPKStep = 0
        blindPKModel.stepDescBk = _stepDesc()
    }
}
