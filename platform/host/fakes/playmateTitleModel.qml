import QtQml.Models 2.12

// The buyer's past playmates on the order window's home page; `sumCount`
// counts all of them.
ListModel {
    property int sumCount: 6

    ListElement { nickname: "小鹿乱撞"; icon: "王者荣耀"; ava: "qrc:/host/sample/user_fawn.png"; uid: "70001"; online: true; orderid: "SO20261101" }
    ListElement { nickname: "晚风"; icon: "声优"; ava: "qrc:/host/sample/user_moon.png"; uid: "70002"; online: false; orderid: "SO20261102" }
    ListElement { nickname: "星河"; icon: "和平精英"; ava: "qrc:/host/sample/user_star.png"; uid: "70003"; online: true; orderid: "SO20261103" }
    ListElement { nickname: "橘子汽水"; icon: "英雄联盟"; ava: "qrc:/host/sample/user_orange.png"; uid: "70004"; online: false; orderid: "SO20261104" }
}
