import QtQml 2.12

// What the gift logic does when a full-area effect has played.
QtObject {
    // The names and avatars stay a moment over the room, then the effect is
    // over and the next one may come.
    function playFinished() {
        var played = giftEffectModel.giftUrl
        hostAnswers.after(3000, function() {
            // A new effect began meanwhile.
            if (giftEffectModel.giftUrl !== played)
                return
            giftEffectModel.fromAvatar = ""
            giftEffectModel.toAvatar = ""
            giftEffectModel.fromName = ""
            giftEffectModel.toName = ""
            giftEffectModel.msg = ""
            giftEffectModel.avatar = ""
            giftEffectModel.giftUrl = ""
        })
    }
}
