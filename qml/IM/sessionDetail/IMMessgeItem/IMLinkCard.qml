import QtQuick 2.12
import "../../../Common"

// The card bubble that the person, room and activity cards and the gift
// message share: a picture beside a title and a subtitle, a thin line, and a
// link under it. The card itself decides what the link opens.
IMMessageBase {
    id: card

    // The picture shows only when there is one.
    property string pictureUrl: ""
    property string titleText: ""
    property string subtitleText: ""
    property bool subtitleVisible: true
    property int subtitleHeight: 17
    // Gaps above and below the line.
    property int firstGap: 12
    property int secondGap: 8
    // The line, the second gap and the link.
    property bool linkVisible: true
    property string linkText: ""

    signal linkClicked()

    avaSource: SenderModel.avatar
    isLeft: !MsgModel.selfMsg

    contentview: Component {
        Column {
            width: 260

            Row {
                spacing: 12

                RadiusImage {
                    objectName: "cardPicture"
                    width: 52
                    height: 52
                    radius: 8
                    crop: true
                    visible: card.pictureUrl !== ""
                    url: card.pictureUrl
                }

                Column {
                    width: 172
                    spacing: 2

                    PlainText {
                        objectName: "cardTitle"
                        width: parent.width
                        height: 22
                        text: card.titleText
                        color: "#FFE8E8E9"
                        font.pixelSize: 16
                        font.bold: true
                        elide: Text.ElideRight
                    }

                    PlainText {
                        objectName: "cardSubtitle"
                        width: parent.width
                        height: card.subtitleHeight
                        visible: card.subtitleVisible
                        text: card.subtitleText
                        color: "#FFA2A3A5"
                        font.pixelSize: 12
                        wrapMode: Text.WrapAnywhere
                        elide: Text.ElideRight
                    }
                }
            }

            Item {
                width: 1
                height: card.firstGap
            }

            Rectangle {
                objectName: "cardLine"
                width: parent.width
                height: 1
                visible: card.linkVisible
                color: "#0DFFFFFF"
            }

            Item {
                width: 1
                height: card.secondGap
                visible: card.linkVisible
            }

            TextButton {
                objectName: "cardLink"
                visible: card.linkVisible
                textStr: card.linkText
                textFont: 12
                textColorNormal: "#747578"
                verticalTextPadding: 0
                horizonTextPadding: 0
                borderWidth: 0
                onClicked: card.linkClicked()
            }
        }
    }
}
