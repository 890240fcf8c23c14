import QtQml 2.12
import QtQml.Models 2.12

// Orders of a personal room: its talents, and the order reminder.
ListModel {
    // The reminder: seconds to answer and the customer's order.
    property int gTime: 900
    property string gAvatar: "qrc:/host/sample/user_night.png"
    property string gNick: qsTr("夜航船")
    property int gCount: 12
    property int gDiamond: 520

    signal showReceiveOrderCard()

    function onQueryPersonalTalenter() {
        fakeCallLog.record("personalRoomOrderListModel", "onQueryPersonalTalenter", [])
    }

    function onPayOrder(uid, labelId) {
        fakeCallLog.record("personalRoomOrderListModel", "onPayOrder", [uid, labelId])
    }

    function onReceiveOrder() {
        fakeCallLog.record("personalRoomOrderListModel", "onReceiveOrder", [])
    }

    function onRefuseOrder() {
        fakeCallLog.record("personalRoomOrderListModel", "onRefuseOrder", [])
    }

    ListElement {
        uid: "10086"
        nickName: "晚风"
        avatar: "qrc:/host/sample/avatar.png"
        labelImg: "qrc:/host/sample/category_chat.png"
        labelId: 3
        orderCount: 28
    }
    ListElement {
        uid: "10087"
        nickName: "星河"
        avatar: "qrc:/host/sample/user_star.png"
        labelImg: "qrc:/host/sample/category_sing.png"
        labelId: 5
        orderCount: 6
    }
}
