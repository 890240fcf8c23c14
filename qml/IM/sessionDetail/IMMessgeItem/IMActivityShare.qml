import QtQuick 2.12

// A shared activity: picture, title and description; the link, present only
// when the activity has an address, opens it.
IMLinkCard {
    verticalMargin: 10
    pictureUrl: MsgModel.icon
    titleText: MsgModel.title
    subtitleText: MsgModel.desc
    subtitleHeight: 34
    firstGap: 9
    secondGap: 5
    linkVisible: MsgModel.url !== ""
    linkText: MsgModel.cardDesc
    onLinkClicked: MsgModel.openLinkUrl()
}
