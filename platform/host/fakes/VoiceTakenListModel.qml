import QtQml.Models 2.12

// The talents who took the current voice order, held or not.
ListModel {
    ListElement {
        uid: "10001"; nickName: "小鹿乱撞"; hvlNo: "8820461"; avaUrl: "qrc:/host/sample/avatar.png"
        taken: true; bigGod: true; canEditPrice: false; userIsOnSeat: true; godStatus: 0; isAbnormal: false
    }
    ListElement {
        uid: "10002"; nickName: "晚风"; hvlNo: "8820733"; avaUrl: "qrc:/host/sample/avatar.png"
        taken: true; bigGod: false; canEditPrice: true; userIsOnSeat: false; godStatus: 0; isAbnormal: false
    }
    ListElement {
        uid: "10005"; nickName: "星河"; hvlNo: "8820877"; avaUrl: "qrc:/host/sample/avatar.png"
        taken: false; bigGod: false; canEditPrice: true; userIsOnSeat: false; godStatus: 1; isAbnormal: true
    }
}
