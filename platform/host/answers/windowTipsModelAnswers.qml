import QtQml 2.12

// The room's tip pop-ups as the outside logic raises them: new emojis to try
// on the user's first room of the session, a prize when the user wins a
// game (see GuessInModelAnswers); the blind-box exchange is the shop's.
QtObject {
    id: tips

    // Milliseconds after the room page shows.
    property int _emojiTipAfter: 3000
    property bool _emojiTipShown: false

    // A prize the user won: the prize tip.
    function _prize(message, icon, prizeDesc, overTime) {
        windowTipsModel.message = message
        windowTipsModel.icon = icon
        windowTipsModel.prizeDesc = prizeDesc
        windowTipsModel.overTime = overTime
        windowTipsModel.popupShow(1)
    }

    property Connections _entered: Connections {
        target: mainView
        function onRoomUpdate() {
            if (tips._emojiTipShown)
                return
            tips._emojiTipShown = true
            hostAnswers.after(tips._emojiTipAfter, function() {
                if (mainView.chatRoomVisible)
                    windowTipsModel.popupShow(3)
            })
        }
    }

    // Exchanging a blind-box gift happens in the shop.
    function conversionBlind() {
        hostAnswers.unavailable()
    }
}
