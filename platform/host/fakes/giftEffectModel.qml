import QtQml 2.12

// The full-area gift effect now due. The room logic queues effects and sets
// the texts and pictures, then `giftUrl`, for each; its change notification
// announces every effect, also one with the same URL as the one before
// (tests call `giftUrlChanged()` for that).
QtObject {
    property string giftUrl: ""
    // 2 is the gold-guard effect.
    property int effectType: 0
    property string avatar: ""
    property string fromAvatar: ""
    property string toAvatar: ""
    property string fromName: ""
    property string toName: ""
    property string msg: ""
    property string nickname: ""
    property string desc: ""

    function playFinished() {
        fakeCallLog.record("giftEffectModel", "playFinished", [])
    }
}
