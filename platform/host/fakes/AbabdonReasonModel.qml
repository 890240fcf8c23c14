import QtQml.Models 2.12

// Why the host gives an order up.
ListModel {
    ListElement { reason: "老板临时取消"; reasonId: 11 }
    ListElement { reason: "没有合适的大神"; reasonId: 12 }
    ListElement { reason: "其他原因"; reasonId: 13 }
}
