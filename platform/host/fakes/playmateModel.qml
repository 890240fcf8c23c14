import QtQml.Models 2.12

// All of the buyer's past playmates (the order window's page 1); more come
// on request.
ListModel {
    id: root

    function addMore() {
        fakeCallLog.record("playmateModel", "addMore", [])
    }

    function onAvaClicked(uid) {
        fakeCallLog.record("playmateModel", "onAvaClicked", [uid])
    }

    ListElement { nickname: "小鹿乱撞"; icon: "qrc:/host/sample/category_honor.png"; ava: "qrc:/host/sample/user_fawn.png"; uid: "70001"; online: true; content: "上次下单: 王者荣耀 x2"; orderid: "SO20261101" }
    ListElement { nickname: "晚风"; icon: "qrc:/host/sample/category_voice.png"; ava: "qrc:/host/sample/user_moon.png"; uid: "70002"; online: false; content: "上次下单: 声优陪聊 x1"; orderid: "SO20261102" }
    ListElement { nickname: "星河"; icon: "qrc:/host/sample/category_peace.png"; ava: "qrc:/host/sample/user_star.png"; uid: "70003"; online: true; content: "上次下单: 和平精英 x3"; orderid: "SO20261103" }
    ListElement { nickname: "橘子汽水"; icon: "qrc:/host/sample/category_lol.png"; ava: "qrc:/host/sample/user_orange.png"; uid: "70004"; online: false; content: "上次下单: 英雄联盟 x1"; orderid: "SO20261104" }
    ListElement { nickname: "不二"; icon: "qrc:/host/sample/category_sing.png"; ava: "qrc:/host/sample/user_moon.png"; uid: "70005"; online: true; content: "上次下单: 点唱 x2"; orderid: "SO20261105" }
    ListElement { nickname: "山海"; icon: "qrc:/host/sample/category_chat.png"; ava: "qrc:/host/sample/user_star.png"; uid: "70006"; online: false; content: "上次下单: 陪聊 x1"; orderid: "SO20261106" }
}
