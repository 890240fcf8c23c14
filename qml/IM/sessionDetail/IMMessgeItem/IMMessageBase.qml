import QtQuick 2.12
import "../../../Common"

// The frame of most message items: the sender's avatar (left for the peer's
// messages, right for the user's own), a nine-patch bubble beside it holding
// the item's content, and the message's state line (a read mark, say) under
// the bubble. Reads the row's MsgModel.
Item {
    id: root

    property bool isLeft: true
    property bool hasBackground: true
    property int horizontalMargin: hasBackground ? 12 : 0
    property int verticalMargin: hasBackground ? 8 : 0
    property var leftBackGround: "qrc:/resource/im/bubble/im_bubble_left.png"
    property var rightBackGround: "qrc:/resource/im/bubble/im_bubble_right.png"
    property Component contentview
    property string avaSource: ""
    property int innerMargin: 12

    width: 36 + innerMargin + bubble.width
    height: bubble.height + stateLine.height + 5

    AnimationAvaItem {
        id: avatar
        objectName: "avatar"
        x: root.isLeft ? 0 : root.width - width
        width: 36
        height: 36
        avaImageSource: root.avaSource
    }

    BorderImage {
        id: bubble
        objectName: "bubble"
        x: root.isLeft ? 36 + root.innerMargin : 0
        width: content.width + 2 * root.horizontalMargin
        height: content.height + 2 * root.verticalMargin
        border { left: 15; top: 15; right: 15; bottom: 15 }
        cache: false
        source: !root.hasBackground ? "" : (root.isLeft ? root.leftBackGround : root.rightBackGround)

        Loader {
            id: content
            objectName: "content"
            anchors.centerIn: parent
            sourceComponent: root.contentview
        }
    }

    PlainText {
        id: stateLine
        objectName: "stateLine"
        x: root.isLeft ? bubble.x : bubble.x + bubble.width - width
        y: bubble.height + 5
        text: MsgModel.msgStateText
        color: MsgModel.msgStateTextColor ? MsgModel.msgStateTextColor : "#747578"
        font.pixelSize: 12
    }
}
