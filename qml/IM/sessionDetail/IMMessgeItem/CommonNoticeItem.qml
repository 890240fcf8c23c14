import QtQuick 2.12
import "../../../Common"

// A notice: an optional head picture, title, content and link, each shown
// only when it has something to show.
IMMessageBase {
    avaSource: SenderModel.avatar
    isLeft: !MsgModel.selfMsg
    verticalMargin: 12

    contentview: Component {
        Column {
            width: 260

            Column {
                objectName: "headImageBlock"
                width: parent.width
                topPadding: 8
                bottomPadding: 8
                visible: MsgModel.headImage !== ""

                CommonImage {
                    objectName: "headImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 234
                    height: 119
                    cacheSource: MsgModel.headImage
                }
            }

            PlainText {
                objectName: "noticeTitle"
                width: parent.width
                bottomPadding: 8
                visible: MsgModel.title !== ""
                text: MsgModel.title
                color: "#E8E8E9"
                font.pixelSize: 16
                elide: Text.ElideRight
            }

            PlainText {
                objectName: "noticeContent"
                width: parent.width
                visible: MsgModel.content !== ""
                text: MsgModel.content
                color: "#A2A3A5"
                font.pixelSize: 14
                wrapMode: Text.WrapAnywhere
            }

            Column {
                objectName: "linkBlock"
                width: parent.width
                topPadding: 8
                visible: MsgModel.linkVisible

                Rectangle {
                    width: parent.width
                    height: 1
                    color: "#0DFFFFFF"
                }

                Item {
                    width: 1
                    height: 4
                }

                TextButton {
                    objectName: "noticeLink"
                    textStr: MsgModel.linkTitle
                    textFont: 12
                    textColorNormal: "#747578"
                    verticalTextPadding: 0
                    horizonTextPadding: 0
                    borderWidth: 0
                    onClicked: MsgModel.openLinkUrl()
                }
            }
        }
    }
}
