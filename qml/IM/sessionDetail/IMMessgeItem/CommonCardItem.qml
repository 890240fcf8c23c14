import QtQuick 2.12
import "../../../Common"

// A business card: the business's name, a picture with title and content,
// and a row of the source and a link.
IMMessageBase {
    avaSource: SenderModel.avatar
    isLeft: !MsgModel.selfMsg

    contentview: Component {
        Column {
            width: 260

            PlainText {
                objectName: "businessName"
                width: parent.width
                visible: MsgModel.businessName !== ""
                text: MsgModel.businessName
                color: "#FFE8E8E9"
                font.pixelSize: 16
                font.bold: true
                elide: Text.ElideRight
            }

            Item {
                width: 1
                height: 4
            }

            Row {
                spacing: 11

                RadiusImage {
                    objectName: "cardPicture"
                    width: 52
                    height: 52
                    radius: 8
                    crop: true
                    url: MsgModel.headImage
                }

                Column {
                    width: 260 - 52 - 11
                    spacing: 4

                    PlainText {
                        objectName: "cardTitle"
                        width: parent.width
                        height: 22
                        text: MsgModel.title
                        color: "#FFE8E8E9"
                        font.pixelSize: 16
                        font.bold: true
                        elide: Text.ElideRight
                    }

                    PlainText {
                        objectName: "cardContent"
                        width: parent.width
                        height: 17
                        text: MsgModel.content
                        color: "#FFA2A3A5"
                        font.pixelSize: 12
                        wrapMode: Text.WrapAnywhere
                        elide: Text.ElideRight
                    }
                }
            }

            Item {
                width: 1
                height: 12
            }

            Rectangle {
                width: parent.width
                height: 1
                color: "#0DFFFFFF"
            }

            Item {
                width: 1
                height: 8
            }

            Item {
                width: parent.width
                height: Math.max(source.height, link.height)

                PlainText {
                    id: source
                    objectName: "cardSource"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: MsgModel.source
                    color: "#FF747578"
                    font.pixelSize: 12
                }

                TextButton {
                    id: link
                    objectName: "cardLink"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 17
                    textStr: MsgModel.linkTitle
                    textFont: 12
                    textColorNormal: "#FF16AEF0"
                    verticalTextPadding: 0
                    horizonTextPadding: 0
                    borderWidth: 0
                    onClicked: MsgModel.openLinkUrl()
                }
            }
        }
    }
}
