import QtQuick 2.12

// A shared room: picture, name and number; the link opens the room.
IMLinkCard {
    verticalMargin: 12
    pictureUrl: MsgModel.icon
    titleText: MsgModel.name
    subtitleText: MsgModel.showNo
    subtitleHeight: 17
    firstGap: 12
    secondGap: 8
    linkText: MsgModel.cardDesc
    onLinkClicked: MsgModel.openRoomCard()
}
