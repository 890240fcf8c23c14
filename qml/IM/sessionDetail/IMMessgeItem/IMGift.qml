import QtQuick 2.12

// A gift message: the gift's picture and text, and a 送礼物 link.
IMLinkCard {
    verticalMargin: 12
    pictureUrl: MsgModel.giftImgUrl
    titleText: MsgModel.msg
    subtitleVisible: false
    firstGap: 12
    secondGap: 5
    // The link has no action of its own yet.
    linkText: qsTr("送礼物")
}
