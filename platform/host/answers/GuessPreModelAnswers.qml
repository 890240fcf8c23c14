import QtQml 2.12

// The draw-and-guess invitation: the invited seat users answer a moment
// after the invitation, the team window follows, and the game starts when
// the inviter starts it (or, for an invitee, when the inviter does).
QtObject {
    // How long the invited users take to answer, in milliseconds.
    property int _answerAfter: 1500

    function _showTeam() {
        GuessModel.gameStep = 1
        GuessModel.sigShowGuessPage(2)
    }

    // The invitation carries the reward the inviter set: the gifts chosen,
    // or none with the reward switched off.
    function _fixReward() {
        var gifts = GuessPreModel.inviteGiftList
        var chosen = []
        for (var row = 0; row < gifts.count; ++row) {
            if (GuessPreModel.giftSwitch && gifts.rowValue(row, "giftChoose")) {
                chosen.push({ giftId: gifts.rowValue(row, "giftId"), giftIcon: gifts.rowValue(row, "giftIcon"),
                              giftName: gifts.rowValue(row, "giftName"),
                              giftDiamonds: gifts.rowValue(row, "giftDiamonds"), giftChoose: true,
                              giftCount: gifts.rowValue(row, "giftCount") })
            }
        }
        gifts.clear()
        for (var i = 0; i < chosen.length; ++i)
            gifts.append(chosen[i])
        GuessPreModel.giftCount = chosen.length
    }

    function startInvite() {
        _fixReward()
        GuessModel.gameStep = 1
        GuessModel.sigShowGuessPage(0)
        hostAnswers.after(_answerAfter, function() {
            if (GuessModel.guessbubbleStatus !== 1 || !GuessModel.gameInvotor)
                return
            GuessPreModel.accpetCount = GuessPreModel.chooseUserCount
            _showTeam()
        })
    }

    function dismissGame() {
        GuessModel.guessbubbleStatus = 0
        GuessModel.gameStep = 0
        GuessModel.sigCloseGuessPage()
    }

    function accepetInvite() {
        GuessPreModel.containself = true
        GuessModel.gameStep = 1
        // The inviter starts the game once the user is in.
        hostAnswers.after(_answerAfter, function() {
            if (GuessPreModel.containself && GuessModel.guessbubbleStatus === 1)
                hostAnswers.table("GuessInModel")._start()
        })
    }

    function reaccpetInvite() {
        GuessModel.gameStep = 1
        GuessModel.sigShowGuessPage(1)
        accepetInvite()
    }

    function refuseInvite() {
        GuessPreModel.containself = false
        GuessModel.gameStep = 3
        GuessModel.sigShowGuessPage(1)
    }

    function exitPlayGame() {
        GuessPreModel.containself = false
        GuessModel.guessbubbleStatus = 0
        GuessModel.sigCloseGuessPage()
    }

    function startPlayGame() {
        hostAnswers.table("GuessInModel")._start()
    }

    // Buying diamonds is a payment.
    function giftCharge() {
        hostAnswers.unavailable()
    }
}
