import QtQuick 2.12
import "../../../Common"

// A picture message at the picture's own size, without a bubble; a click
// opens the picture.
IMMessageBase {
    avaSource: SenderModel.avatar
    isLeft: !MsgModel.selfMsg
    hasBackground: false

    contentview: Component {
        CommonImage {
            objectName: "picture"
            width: MsgModel.width
            height: MsgModel.height
            cacheSource: MsgModel.path

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: MsgModel.openImage()
            }
        }
    }
}
