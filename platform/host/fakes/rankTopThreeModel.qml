import QtQml.Models 2.12

// The top three of the current ranking and period: the sample user "星河"
// (20002), another user, and the signed-in user (10086).
ListModel {
    ListElement { nickname: "星河"; userAvatar: "qrc:/host/sample/user_star.png"; diamondIcon: "qrc:/host/sample/diamond_level.png"; uid: "20002" }
    ListElement { nickname: "月亮不睡我不睡"; userAvatar: "qrc:/host/sample/user_moon.png"; diamondIcon: "qrc:/host/sample/diamond_level.png"; uid: "600002" }
    ListElement { nickname: "林间小鹿"; userAvatar: "qrc:/host/sample/avatar.png"; diamondIcon: ""; uid: "10086" }
}
