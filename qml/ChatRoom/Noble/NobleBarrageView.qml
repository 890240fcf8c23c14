import QtQuick 2.12
import "../../Common"

// One noble barrage flying across the seat area: the sender's avatar, noble
// badge and message on a frame. It flies once each time `playing` turns true
// and reports the end of that pass with `finished()`; a pass in flight is
// never restarted.
Item {
    id: root

    property int startX: 0
    property string icon: ""
    property string superRank: ""
    property bool issuper: false
    property string avatar: ""
    property string content: ""
    property bool playing: false

    // Design size of the frame picture and the stretchable part's left edge.
    property int bkWidth: 72
    property int bkHeight: 28
    property int strethX: 11

    // How far the pass has gone, 0 to 1. The end follows the frame's width
    // rather than the width the pass began with: a badge that loads after
    // the start still leaves the screen with the rest of the frame.
    property real progress: 0

    signal finished()

    x: startX + progress * (-background.width - startX)
    width: background.width * background.scale
    height: bkHeight
    visible: playing

    onPlayingChanged: {
        if (playing && !flight.running)
            flight.start()
    }

    // The frame is laid out in the picture's own pixels, so its rounded ends
    // keep their shape, and scaled down to the design height.
    BorderImage {
        id: background
        objectName: "background"

        // The picture's size over its design size (1 for a design-size picture).
        readonly property real pictureScale: sourceSize.width > 0 ? sourceSize.width / root.bkWidth : 1

        transformOrigin: Item.TopLeft
        scale: sourceSize.height > 0 ? root.bkHeight / sourceSize.height : 1
        width: contentRow.width * pictureScale
        height: sourceSize.height > 0 ? sourceSize.height : root.bkHeight
        cache: false
        source: root.issuper ? "qrc:/resource/chatroom/noble/super_emperor_bk.png"
                             : "qrc:/resource/chatroom/noble/emperor_bk.png"
        border.left: root.strethX * pictureScale
        border.right: Math.max(0, sourceSize.width - root.strethX * pictureScale - 4)
        border.top: sourceSize.height / 2
        border.bottom: sourceSize.height / 2
    }

    Row {
        id: contentRow
        objectName: "contentRow"
        y: 3
        spacing: 4
        leftPadding: root.issuper ? 10 : 6
        rightPadding: 12

        Item {
            width: 16
            height: 16

            AnimationAvaItem {
                anchors.fill: parent
                avaImageSource: root.avatar
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 1
                border.color: "#FFFFB8FD"
            }
        }

        // The badge is drawn 24 high; the barrage shows it 18 high.
        Item {
            objectName: "tagSlot"
            y: 3
            width: tag.width * tag.scale
            height: 18
            // Not tag.visible: that is false while the barrage is hidden,
            // and would keep the slot hidden for good.
            visible: root.icon !== ""

            NobleTag {
                id: tag
                objectName: "nobleTag"
                transformOrigin: Item.TopLeft
                scale: parent.height / height
                url: root.icon
                rank: parseInt(root.superRank) || 0
                isSuper: root.issuper
            }
        }

        PlainText {
            objectName: "content"
            text: root.content
            color: "white"
            font.pixelSize: 12
        }
    }

    NumberAnimation {
        id: flight
        objectName: "flight"
        target: root
        property: "progress"
        from: 0
        to: 1
        duration: 8000
        easing.type: Easing.Linear
        onFinished: root.finished()
    }
}
