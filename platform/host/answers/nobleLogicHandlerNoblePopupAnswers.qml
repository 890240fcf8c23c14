import QtQml 2.12

// What the noble logic does for its pop-up.
QtObject {
    property string calls: "nobleLogicHandler\\.noblePopup"
    property QtObject fake: nobleLogicHandler.noblePopup

    // A page of the client asks for the pop-up: it shows.
    function requestPopup(page) {
        nobleLogicHandler.noblePopup.visible = true
    }

    // "开通贵族" opens the rank, "续费贵族" renews a rank run out: the user
    // holds it, and the emojis only nobles use open at once.
    function onBtnClicked() {
        var popup = nobleLogicHandler.noblePopup
        var renewed = popup.overdue
        popup.overdue = false
        nobleLogicHandler.isNoble = true
        var ids = emojisItemModel.unlock(5)
        for (var i = 0; i < ids.length; ++i)
            emojiModel.sigBuySuccess(ids[i])
        hostAnswers.toast(renewed ? qsTr("续费贵族成功") : qsTr("开通贵族成功"))
    }
}
