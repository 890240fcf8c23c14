import QtQml 2.12

// An incoming game invitation.
QtObject {
    property string gameIcon: "qrc:/host/sample/category_lol.png"
    property string gameName: "峡谷五排"

    // Shows the invitation window.
    signal popupInvite()

    function acceptInvite(gameId, accept) {
        fakeCallLog.record("GameInviteModel", "acceptInvite", [gameId, accept])
    }

    function disappear() {
        fakeCallLog.record("GameInviteModel", "disappear", [])
    }
}
