import QtQml 2.12
import QtQml.Models 2.12

// Talents staying in the room after an order: the boss may order from them
// again.
QtObject {
    // Pop-up flag: the view is loaded while it is true; the view clears it.
    property bool visible: false
    property string title: "留在房间的大神"
    property string desc: "以下大神已为你服务过，可继续下单"
    // Shown instead of an empty list.
    property string roomTypeTip: "暂无可下单的大神"
    // Rows: `avatar`, `nickname`, `count` (orders already placed), `scheme`
    // (what opens the order for that talent).
    property ListModel stayList: ListModel {
        ListElement {
            avatar: "qrc:/resource/common/default_avatar.png"; nickname: "小鹿乱撞"; count: 2
            scheme: "order://talent/10001"
        }
        ListElement {
            avatar: "qrc:/resource/common/default_avatar.png"; nickname: "晚风"; count: 0
            scheme: "order://talent/10002"
        }
    }

    function payOrder(scheme) {
        fakeCallLog.record("stayGodModel", "payOrder", [scheme])
    }
}
