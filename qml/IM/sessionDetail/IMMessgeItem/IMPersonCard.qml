import QtQuick 2.12

// A shared person: avatar, name and number; the link opens the person.
IMLinkCard {
    verticalMargin: 8
    pictureUrl: MsgModel.icon
    titleText: MsgModel.name
    subtitleText: qsTr("ID: " + MsgModel.showNo)
    subtitleVisible: MsgModel.showNo !== ""
    subtitleHeight: 17
    firstGap: 12
    secondGap: 8
    linkText: MsgModel.cardDesc
    onLinkClicked: MsgModel.openPersonCard()
}
