import QtQuick 2.12
import "../../Common"

// An emoji sent in the room: the sender's header and the animated emoji,
// played three times, in the sender's chat bubble.
Item {
    id: root

    property var user: itemData.userInfo
    property int pendantTip: itemData.showPendantTip || 0

    width: Math.max(header.width, 55 + emoji.width, tip.item ? tip.item.width + 50 : 0)
    height: 66 + (tip.item ? tip.item.textHeight + 23 : 0)

    UserInfo {
        id: header
    }

    Item {
        id: bubble
        objectName: "bubble"

        x: 30
        y: 17
        width: emoji.width + 32
        height: emoji.height + 24

        BorderImage {
            objectName: "bubbleImage"
            anchors.fill: parent
            source: root.user.msgBubbleImg || ""
            // Read again for every row: a bubble changed under the same
            // address shows in the rows that follow.
            cache: false
            border.left: 21
            border.top: 21
            border.right: 21
            border.bottom: 21
        }

        CommonAnimateImage {
            id: emoji
            objectName: "emoji"
            width: 30
            height: 30
            anchors.centerIn: parent
            imageCrop: true
            playCount: 3
            cacheSource: itemData.emojiUrl || ""
        }

        MouseArea {
            objectName: "bubbleMouse"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: {
                if (!root.user.noBubbleImg)
                    root.user.onBubbleImgClick()
            }
        }
    }

    // Few rows show the tip: it is made only for them.
    Loader {
        id: tip
        x: 30
        anchors.top: bubble.bottom
        anchors.topMargin: 4
        active: root.pendantTip !== 0
        sourceComponent: PendantTip {
            objectName: "pendantTip"
            tip: root.pendantTip
        }
    }
}
