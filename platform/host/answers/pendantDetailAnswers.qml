import QtQml 2.12

// What the decoration logic does when the decoration detail calls it.
QtObject {
    // The decoration shown (a row of userDecorateModel's), or null.
    property var _shown: null

    // Shows the detail of a decoration of the user's list, as nickname
    // would wear it.
    function _show(row, bubble, nickname) {
        _shown = { pendantId: row.pendantId }
        var owned = row.userOwnerStatus === 1
        pendantDetail.isBubble = bubble
        pendantDetail.nickname = nickname
        pendantDetail.pendantName = row.pendantName
        pendantDetail.pendantImg = row.pendantImg
        pendantDetail.userOwnerStatus = owned ? 1 : 0
        pendantDetail.acquireWay = row.acquireType === 0 ? "ACTIVITY" : "BUY"
        pendantDetail.earnStatus = row.acquireType === 0 ? 0 : 1
        pendantDetail.earnDesc = ""
        pendantDetail.operDesc = !owned ? qsTr("立即购买") : row.userUseStatus !== 0 ? qsTr("你正在佩戴") : qsTr("佩戴")
        pendantDetail.popup()
    }

    // The plan clicked becomes the chosen one.
    function productClicked(specId, price) {
        pendantDetail.curSpecId = specId
    }

    // An owned decoration is worn (the one worn already stays); buying is a
    // payment outside the client.
    function operClicked() {
        if (!_shown || pendantDetail.userOwnerStatus !== 1) {
            hostAnswers.unavailable()
            return
        }
        userDecorateModel.usePendant(_shown.pendantId)
        pendantDetail.operDesc = qsTr("你正在佩戴")
    }

    // The shop and topping up are pages outside the client.
    function gotoStore() {
        hostAnswers.unavailable()
    }

    function gotoRecharge() {
        hostAnswers.unavailable()
    }
}
