import QtQml.Models 2.12

// The held talents whose price the host fills in before sending the order.
// canEditPrice false: the talent is paid by coin or reward, not by diamonds.
ListModel {
    ListElement { uid: "10001"; nickName: "小鹿乱撞"; hvlNo: "8820461"; avaUrl: "qrc:/host/sample/avatar.png"; canEditPrice: false; price: "" }
    ListElement { uid: "10002"; nickName: "晚风"; hvlNo: "8820733"; avaUrl: "qrc:/host/sample/avatar.png"; canEditPrice: true; price: "" }
}
