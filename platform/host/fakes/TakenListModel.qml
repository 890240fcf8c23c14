import QtQml.Models 2.12

// The talents who took the current order (also the room settings' hall
// picker's users; its "+添加" asks to add one).
ListModel {
    function onAddClicked() {
        fakeCallLog.record("TakenListModel", "onAddClicked", [])
    }

    ListElement {
        uid: "10001"; nickName: "小鹿乱撞"; hvlNo: "8820461"; avaUrl: "qrc:/resource/common/default_avatar.png"
        taken: true; bigGod: 1; canEditPrice: false; userIsOnSeat: true; godStatus: 1; isAbnormal: false
    }
    ListElement {
        uid: "10002"; nickName: "晚风"; hvlNo: "8820733"; avaUrl: "qrc:/resource/common/default_avatar.png"
        taken: true; bigGod: 0; canEditPrice: true; userIsOnSeat: false; godStatus: 0; isAbnormal: false
    }
}
