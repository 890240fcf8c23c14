import QtQuick 2.12
import "../../../Common"

// A redirect to a personal room: title, text and a service button that opens
// it; dimmed, and the button disabled, once the redirect is no longer valid.
IMMessageBase {
    id: root

    readonly property bool valid: MsgModel.valid
    readonly property string bubblePicture: valid ? "qrc:/resource/im/bubble/im_bubble_redirect.png"
                                                  : "qrc:/resource/im/bubble/im_bubble_redirect_disable.png"

    isLeft: !MsgModel.selfMsg
    leftBackGround: bubblePicture
    rightBackGround: bubblePicture

    contentview: Component {
        Column {
            objectName: "redirectColumn"
            width: maxWidth > 548 ? 452 : maxWidth - 96

            PlainText {
                objectName: "redirectTitle"
                width: parent.width
                height: 22
                horizontalAlignment: Text.AlignHCenter
                text: MsgModel.title
                color: root.valid ? "#FFE8E8E9" : "#80E8E8E9"
                font.pixelSize: 16
                elide: Text.ElideRight
            }

            Item {
                width: 1
                height: 4
            }

            SelectedText {
                objectName: "redirectContent"
                width: parent.width - 14
                textFormat: TextEdit.PlainText
                text: MsgModel.content
                color: root.valid ? "#80FFFFFF" : "#40FFFFFF"
                font.pixelSize: 14
                horizontalAlignment: TextEdit.AlignLeft
                wrapMode: TextEdit.WrapAnywhere
            }

            Item {
                width: 1
                height: 8
            }

            CommonButton {
                objectName: "serviceButton"
                width: 88
                height: 28
                enabled: root.valid
                backImageNormal: "qrc:/resource/im/icon_redirect_service.png"
                backImageHover: "qrc:/resource/im/icon_redirect_service_horve.png"
                backImageDisabled: "qrc:/resource/im/icon_redirect_service_disable.png"
                onClicked: MsgModel.openLinkUrl()
            }
        }
    }
}
