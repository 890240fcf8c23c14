import QtQml 2.12
import quorvel.ui 1.0

// What the profile service does when the profile editor's model
// (`UserInfoModifyViewModel` of "quorvel.ui", made by each editor) saves: it
// stores the profile, so the own home page, the navigation bar and the next
// editor show it, and says so.
QtObject {
    property string calls: "UserInfoModifyViewModel"
    // The editor's model, for the check of the actions below.
    property QtObject fake: UserInfoModifyViewModel {}

    function saveUserInfo(userName, avatar, date, sign, interests) {
        homePageModel.saveOwnProfile({ nickName: userName, avartar: avatar, userSign: sign, birthday: date,
                                       interests: interests })
        mainView.userName = userName
        mainView.avatarUrl = avatar
        hostAnswers.toast(qsTr("保存成功"))
    }
}
