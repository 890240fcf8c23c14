import QtQml 2.12
import QtQml.Models 2.12

// The room's seats the owner can add to the sing queue; `avalid` while a
// user sits there.
ListModel {
    ListElement { avalid: true; uid: "20001"; avartar: "qrc:/host/sample/user_star.png"; crop: true; seatType: 1; seatAvatar: "qrc:/resource/chatroom/micOrder/seat_1.png"; seatAvatarHover: "qrc:/resource/chatroom/micOrder/seat_1_hover.png" }
    ListElement { avalid: true; uid: "20002"; avartar: "qrc:/host/sample/user_moon.png"; crop: true; seatType: 2; seatAvatar: "qrc:/resource/chatroom/micOrder/seat_2.png"; seatAvatarHover: "qrc:/resource/chatroom/micOrder/seat_2_hover.png" }
    ListElement { avalid: false; uid: ""; avartar: ""; crop: true; seatType: 3; seatAvatar: "qrc:/resource/chatroom/micOrder/seat_3.png"; seatAvatarHover: "qrc:/resource/chatroom/micOrder/seat_3_hover.png" }
    ListElement { avalid: true; uid: "20004"; avartar: "qrc:/host/sample/avatar.png"; crop: true; seatType: 4; seatAvatar: "qrc:/resource/chatroom/micOrder/seat_4.png"; seatAvatarHover: "qrc:/resource/chatroom/micOrder/seat_4_hover.png" }
    ListElement { avalid: false; uid: ""; avartar: ""; crop: true; seatType: 5; seatAvatar: "qrc:/resource/chatroom/micOrder/seat_5.png"; seatAvatarHover: "qrc:/resource/chatroom/micOrder/seat_5_hover.png" }
    ListElement { avalid: true; uid: "20006"; avartar: "qrc:/host/sample/user_moon.png"; crop: true; seatType: 6; seatAvatar: "qrc:/resource/chatroom/micOrder/seat_6.png"; seatAvatarHover: "qrc:/resource/chatroom/micOrder/seat_6_hover.png" }
}
