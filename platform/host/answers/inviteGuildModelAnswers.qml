import QtQml 2.12

// What the guild logic does with an invitation: agreeing asks for the
// guild's terms first (the terms window), agreeing to them joins; refusing
// marks the invitation refused. The terms' full text is a web page.
QtObject {
    function addGuild(uid, unionId, agree, protocol) {
        if (protocol === 0) {
            inviteGuildModel.sigShowProtocol(uid, unionId)
            return
        }
        _setStatus(unionId, 3)
        hostAnswers.toast(qsTr("已加入公会"))
    }

    function refuseGuild(uid, unionId, agree, protocol) {
        _setStatus(unionId, 2)
    }

    function showProtocolHtml() {
        hostAnswers.unavailable()
    }

    // 2 refused, 3 accepted.
    function _setStatus(unionId, status) {
        var rows = inviteGuildModel.model
        for (var i = 0; i < rows.count; ++i) {
            if (rows.get(i).unionId === unionId) {
                rows.setProperty(i, "status", status)
                return
            }
        }
    }
}
