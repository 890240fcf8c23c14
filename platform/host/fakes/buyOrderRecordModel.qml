import QtQml.Models 2.12

// The buyer's bought orders in the order record window: one row for each
// complaint and appeal state, expired and not (`complaintStatus` and
// `appealStatus`: 1 in progress, 2 succeeded, 3 failed, 4 withdrawn;
// `refundStatus`: 1 refunding, 2 refunded, 3 refund failed).
ListModel {
    ListElement { orderId: "BO2026120101"; unionId: "U90001"; payTime: "2026-12-01 20:15"; avatar: "qrc:/host/sample/user_fawn.png"; nickname: "小鹿乱撞"; payPrice: "60"; complaintStatus: 0; appealStatus: 0; refundStatus: 0; isExpired: 0; complaintDisputeId: ""; appealDisputeId: "" }
    ListElement { orderId: "BO2026120102"; unionId: "U90002"; payTime: "2026-12-01 18:40"; avatar: "qrc:/host/sample/user_moon.png"; nickname: "晚风"; payPrice: "120"; complaintStatus: 1; appealStatus: 0; refundStatus: 0; isExpired: 0; complaintDisputeId: "CD1002"; appealDisputeId: "" }
    ListElement { orderId: "BO2026120103"; unionId: "U90003"; payTime: "2026-11-30 22:05"; avatar: "qrc:/host/sample/user_star.png"; nickname: "山海"; payPrice: "30"; complaintStatus: 2; appealStatus: 0; refundStatus: 1; isExpired: 0; complaintDisputeId: "CD1003"; appealDisputeId: "" }
    ListElement { orderId: "BO2026120104"; unionId: "U90004"; payTime: "2026-11-29 21:30"; avatar: "qrc:/host/sample/user_orange.png"; nickname: "橘子汽水"; payPrice: "90"; complaintStatus: 2; appealStatus: 0; refundStatus: 2; isExpired: 0; complaintDisputeId: "CD1004"; appealDisputeId: "" }
    ListElement { orderId: "BO2026120105"; unionId: "U90005"; payTime: "2026-11-28 19:00"; avatar: "qrc:/host/sample/user_moon.png"; nickname: "不二"; payPrice: "45"; complaintStatus: 4; appealStatus: 0; refundStatus: 0; isExpired: 0; complaintDisputeId: "CD1005"; appealDisputeId: "" }
    ListElement { orderId: "BO2026120106"; unionId: "U90006"; payTime: "2026-11-27 23:10"; avatar: "qrc:/host/sample/user_star.png"; nickname: "阿树"; payPrice: "150"; complaintStatus: 3; appealStatus: 0; refundStatus: 0; isExpired: 0; complaintDisputeId: "CD1006"; appealDisputeId: "" }
    ListElement { orderId: "BO2026120107"; unionId: "U90007"; payTime: "2026-11-10 20:00"; avatar: "qrc:/host/sample/user_star.png"; nickname: "星河"; payPrice: "20"; complaintStatus: 3; appealStatus: 0; refundStatus: 0; isExpired: 1; complaintDisputeId: "CD1007"; appealDisputeId: "" }
    ListElement { orderId: "BO2026120108"; unionId: "U90008"; payTime: "2026-11-25 18:20"; avatar: "qrc:/host/sample/user_moon.png"; nickname: "十一"; payPrice: "75"; complaintStatus: 3; appealStatus: 1; refundStatus: 0; isExpired: 0; complaintDisputeId: "CD1008"; appealDisputeId: "AD1008" }
    ListElement { orderId: "BO2026120109"; unionId: "U90009"; payTime: "2026-11-24 17:45"; avatar: "qrc:/host/sample/user_star.png"; nickname: "青柠"; payPrice: "60"; complaintStatus: 3; appealStatus: 2; refundStatus: 3; isExpired: 0; complaintDisputeId: "CD1009"; appealDisputeId: "AD1009" }
    ListElement { orderId: "BO2026120110"; unionId: "U90010"; payTime: "2026-11-22 16:30"; avatar: "qrc:/host/sample/user_summer.png"; nickname: "夏至"; payPrice: "40"; complaintStatus: 3; appealStatus: 3; refundStatus: 0; isExpired: 0; complaintDisputeId: "CD1010"; appealDisputeId: "AD1010" }
    ListElement { orderId: "BO2026120111"; unionId: "U90011"; payTime: "2026-11-20 15:05"; avatar: "qrc:/host/sample/user_moon.png"; nickname: "白露"; payPrice: "40"; complaintStatus: 3; appealStatus: 4; refundStatus: 0; isExpired: 0; complaintDisputeId: "CD1011"; appealDisputeId: "AD1011" }
    ListElement { orderId: "BO2026120112"; unionId: "U90012"; payTime: "2026-11-01 14:00"; avatar: "qrc:/host/sample/user_star.png"; nickname: "霜降"; payPrice: "25"; complaintStatus: 0; appealStatus: 0; refundStatus: 0; isExpired: 1; complaintDisputeId: ""; appealDisputeId: "" }
}
