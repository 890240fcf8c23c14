import QtQml 2.12

// Stands in for the profile editor's model of the outside module
// "quorvel.ui": the signed-in user's stored profile, as the service keeps it
// (homePageModel.ownProfile(), so a save the host stored shows in the next
// editor). Picking an avatar takes a sample picture at once, as if the user
// had chosen a file; saving keeps what was sent as this editor's stored
// profile and ends with `sig_saveInit` (storing it with the service is the
// host's answer); resetting drops the picked avatar and the interests the
// view set, and nothing more (the view puts the stored values back into its
// fields itself). Every call is recorded under "UserInfoModifyViewModel".
QtObject {
    // The profile as stored when the editor opened.
    readonly property var _stored: homePageModel.ownProfile()

    property string avartar: storedAvartar
    property bool isLocalAvartar: false
    property bool avatarVerify: false
    property bool nicknameVerify: false
    property string userName: _stored.nickName
    property string sign: _stored.userSign
    // 0 female, any other value male.
    property int gender: 1
    // "yyyy-MM-dd", or "" when none is stored.
    property string birthday: _stored.birthday
    // Interest id to interest name.
    property var interests: storedInterests
    property var storedInterests: _stored.interests

    // The avatar as stored; `avartar` differs while a picked one is unsaved.
    property string storedAvartar: _stored.avartar
    // The picture a pick takes.
    property string pickedAvartar: "qrc:/host/sample/user_star.png"

    signal sig_saveInit()

    function record(method, args) {
        fakeCallLog.record("UserInfoModifyViewModel", method, args)
    }

    function editAvartar() {
        record("editAvartar", [])
        isLocalAvartar = true
        avartar = pickedAvartar
    }

    function saveUserInfo(newUserName, newAvatar, date, newSign, newInterests) {
        record("saveUserInfo", [newUserName, newAvatar, date, newSign, newInterests])
        storedAvartar = newAvatar
        isLocalAvartar = false
        avartar = newAvatar
        userName = newUserName
        sign = newSign
        birthday = date
        storedInterests = newInterests
        interests = newInterests
        sig_saveInit()
    }

    function reset() {
        record("reset", [])
        isLocalAvartar = false
        avartar = storedAvartar
        interests = storedInterests
    }
}
