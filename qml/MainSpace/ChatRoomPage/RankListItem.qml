import QtQuick 2.12
import "../../Common"

// One row of the ranking card: the place, the avatar in a ring of the place's
// colour, the nickname (cut to the room left) and the diamond-level tag.
Item {
    id: root

    // The place: 0 first, 1 second, any other third.
    property int type: 0
    property string nick
    property string avatar
    property string diamondLevel
    property int avatarSize: 32
    property int rankLeftMargin: 16
    property int avatarLeftMargin: 16
    property int nickLeftMargin: 8
    property int levelLeftMargin: 4
    property int itemRightPadding: 16
    // What the row leaves to the nickname.
    readonly property real nickRoom: width - (place.width + rankLeftMargin) - (avatarSize + avatarLeftMargin)
                                     - (levelTag.width + levelLeftMargin) - itemRightPadding - nickLeftMargin

    signal clicked()

    Image {
        id: place
        objectName: "place"
        x: root.rankLeftMargin
        anchors.verticalCenter: parent.verticalCenter
        source: root.type === 0 ? "qrc:/resource/main/img_no.1.png"
              : root.type === 1 ? "qrc:/resource/main/img_no.2.png"
              : "qrc:/resource/main/img_no.3.png"
    }

    AnimationAvaItem {
        id: avatarItem
        objectName: "avatar"
        x: place.x + place.width + root.avatarLeftMargin
        width: root.avatarSize
        height: root.avatarSize
        anchors.verticalCenter: parent.verticalCenter
        avaImageSource: root.avatar
        onAvaClicekd: root.clicked()

        Rectangle {
            objectName: "ring"
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: root.type === 0 ? "#FCAD23" : root.type === 1 ? "#AE8EE1" : "#CF9476"
        }
    }

    PlainText {
        id: nickText
        objectName: "nick"
        x: avatarItem.x + avatarItem.width + root.nickLeftMargin
        width: Math.max(0, Math.min(implicitWidth, root.nickRoom))
        anchors.verticalCenter: parent.verticalCenter
        text: root.nick
        color: "#FFE8E8E9"
        font.weight: Font.Medium
        font.pixelSize: 14
        elide: Text.ElideRight
    }

    DiamondLevelTag {
        id: levelTag
        objectName: "levelTag"
        x: nickText.x + nickText.width + root.levelLeftMargin
        anchors.verticalCenter: parent.verticalCenter
        url: root.diamondLevel
    }
}
