import QtQml.Models 2.12

// The room's eight seats as the plain pushing page shows them: who sits there and
// whether the host holds them for the boss. An empty seat has no uid.
ListModel {
    ListElement { uid: "10001"; seatAvatar: "qrc:/host/sample/avatar.png"; seatNick: "小鹿乱撞"; taken: true; seatHvlNo: "8820461" }
    ListElement { uid: "10003"; seatAvatar: "qrc:/host/sample/avatar.png"; seatNick: "南风知我意"; taken: false; seatHvlNo: "8820519" }
    ListElement { uid: "10004"; seatAvatar: "qrc:/host/sample/avatar.png"; seatNick: "一只很长很长名字的大神"; taken: false; seatHvlNo: "8820602" }
    ListElement { uid: ""; seatAvatar: ""; seatNick: ""; taken: false; seatHvlNo: "" }
}
