import QtQml.Models 2.12

// The orders a talent received, shown in the order record window's second
// tab; `refundStatus` 2 marks a refunded order.
ListModel {
    ListElement { payTime: "2026-12-01 21:00"; avatar: "qrc:/host/sample/user_night.png"; nickname: "夜猫子"; payPrice: "60"; refundStatus: 0 }
    ListElement { payTime: "2026-11-30 20:30"; avatar: "qrc:/host/sample/user_moon.png"; nickname: "糖糖"; payPrice: "120"; refundStatus: 2 }
    ListElement { payTime: "2026-11-29 19:10"; avatar: "qrc:/host/sample/user_star.png"; nickname: "阿杰"; payPrice: "30"; refundStatus: 0 }
}
