import QtQml 2.12

// Emoji panel logic.
QtObject {
    // Checked emojis may be added to (removed from) the liked ones.
    property bool insertEnabled: false
    property bool eraseEnabled: false

    // The emoji a user may unlock, shown by the unlock tip.
    property string unlockTitle: qsTr("解锁新表情")
    property string emojiUrl: "qrc:/host/sample/user_star.png"
    property string emojiDesc: qsTr("星星眨眼")
    property string unlockDesc: qsTr("在房间内送出任意礼物即可解锁")
    property string buttonDesc: qsTr("去解锁")

    // The panel closes (an emoji was sent elsewhere).
    signal sigEmojiClose()
    // Answers to addOrMoveLikes.
    signal sigCancelLikeSuccess()
    signal sigCancelLikeFaild()
    // An emoji can be unlocked: the room shows the unlock tip.
    signal popupShow()
    // A purchase of buyEmoji went through: that emoji is unlocked.
    signal sigBuySuccess(var buyId)
    // The liked emojis are full: the emoji just checked is refused.
    signal sigEmojiOverflow(var emojiId)

    // 1 adds the checked emojis to the liked ones, 0 removes them.
    function addOrMoveLikes(add) {
        fakeCallLog.record("emojiModel", "addOrMoveLikes", [add])
    }

    function readyToGetEmoji() {
        fakeCallLog.record("emojiModel", "readyToGetEmoji", [])
    }

    function clearLikeEdit() {
        fakeCallLog.record("emojiModel", "clearLikeEdit", [])
    }

    function getEmojiBox() {
        fakeCallLog.record("emojiModel", "getEmojiBox", [])
    }

    function showToast(text) {
        fakeCallLog.record("emojiModel", "showToast", [text])
    }

    // Buys a locked emoji for its price and time span.
    function buyEmoji(id, name, price, timeSpan) {
        fakeCallLog.record("emojiModel", "buyEmoji", [id, name, price, timeSpan])
    }

    // Leads to where an emoji of an activity or a rank is earned.
    function gotoGetEmoji(id) {
        fakeCallLog.record("emojiModel", "gotoGetEmoji", [id])
    }

    // The context menu of an emoji (like or unlike), at a screen position.
    function onEmojiRightClicked(isLike, id, name, x, y) {
        fakeCallLog.record("emojiModel", "onEmojiRightClicked", [isLike, id, name, x, y])
    }

    // Edit mode: an emoji checked (unchecked) on the first page (type 0) or a tab page (1).
    function insertCheckedEmoji(id, type) {
        fakeCallLog.record("emojiModel", "insertCheckedEmoji", [id, type])
    }

    function eraseCheckedEmoji(id, type) {
        fakeCallLog.record("emojiModel", "eraseCheckedEmoji", [id, type])
    }

    // Sends an emoji to the room.
    function emojiClicked(id, gifUrl, tabId) {
        fakeCallLog.record("emojiModel", "emojiClicked", [id, gifUrl, tabId])
    }
}
