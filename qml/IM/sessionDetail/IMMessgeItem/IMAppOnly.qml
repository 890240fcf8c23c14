import QtQuick 2.12
import "../../../Common"

// A message only the mobile app can show: its title and text, and a hint to
// look in the app.
IMMessageBase {
    avaSource: SenderModel.avatar
    isLeft: !MsgModel.selfMsg

    contentview: Component {
        Column {
            width: 260
            spacing: 8

            PlainText {
                objectName: "appOnlyTitle"
                width: parent.width
                text: MsgModel.title
                color: "#FFE8E8E9"
                font.pixelSize: 14
                font.bold: true
                elide: Text.ElideRight
            }

            PlainText {
                objectName: "appOnlyMsg"
                width: parent.width
                text: MsgModel.msg
                color: "#FFE8E8E9"
                font.pixelSize: 14
                font.bold: true
                elide: Text.ElideRight
            }

            Rectangle {
                width: parent.width
                height: 1
                color: "#0DFFFFFF"
            }

            PlainText {
                objectName: "appOnlyHint"
                text: qsTr("请到app上查看")
                color: "#FFE8E8E9"
                font.pixelSize: 12
                font.bold: true
            }
        }
    }
}
