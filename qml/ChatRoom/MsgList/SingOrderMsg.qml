import QtQuick 2.12
import "../../Common"

// The sing order card: the current and the next singer with their seats, and
// the room's notice under them. A click anywhere on the card opens the order.
Item {
    id: root

    width: card.width + 30
    height: card.height + 40

    UserInfo {
        id: header
    }

    BorderImage {
        id: card
        objectName: "card"

        x: 30
        y: 25
        width: 312
        height: 97 + (notice.visible ? notice.height + 16 : 0)
        source: "qrc:/resource/chatroom/micOrder/icon_micorder_msgbk.png"
        cache: false
        border.left: 12
        border.right: 12
        border.top: 12
        border.bottom: 12

        Row {
            id: labels
            x: 12
            y: 8
            spacing: 100

            CommonText {
                text: qsTr("当前歌手")
                color: "#FFD4D4D5"
                font.pixelSize: 12
            }

            CommonText {
                text: qsTr("下位歌手")
                color: "#FFD4D4D5"
                font.pixelSize: 12
            }
        }

        Row {
            x: 12
            anchors.top: labels.bottom
            anchors.topMargin: 4
            spacing: 9

            SingerTile {
                objectName: "curTile"
                seat: itemData.curMicIndex || ""
                avatar: itemData.curSingAvatar || ""
                badge: itemData.curOfficeLabel || ""

                CommonAnimateImage {
                    objectName: "singing"
                    x: 65
                    width: 70
                    height: parent.height
                    visible: !!itemData.curSingName
                    playing: visible
                    fillMode: Image.PreserveAspectFit
                    cacheSource: "qrc:/resource/chatroom/micOrder/icon_micorder_movie.apng"
                }
            }

            SingerTile {
                objectName: "nextTile"
                seat: itemData.nextMicIndex || ""
                avatar: itemData.nextSingAvatar || ""
                badge: itemData.nextOfficeLabel || ""
            }
        }

        PlainText {
            id: notice
            objectName: "notice"
            x: 12
            y: 97
            width: 288
            visible: !!itemData.noticeMsg
            text: itemData.noticeMsg || ""
            color: "#FFD4D4D5"
            font.pixelSize: 14
            wrapMode: Text.WrapAnywhere
        }

        MouseArea {
            objectName: "cardArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: itemData.onSingOrderClicked()
        }
    }

    // One singer: avatar, seat and badge. An empty seat shows the placeholder.
    component SingerTile: Image {
        id: tile

        property string seat
        property string avatar
        property string badge

        width: 140
        height: 52
        source: "qrc:/resource/chatroom/micOrder/icon_micorder_msgItem.png"

        RadiusImage {
            objectName: "avatar"
            x: 8
            y: 8
            width: 36
            height: 36
            radius: 18
            crop: true
            url: tile.seat === "" ? "qrc:/resource/chatroom/micOrder/icon_singer_empty.png" : tile.avatar
        }

        Column {
            x: 56
            anchors.verticalCenter: parent.verticalCenter

            PlainText {
                objectName: "seat"
                width: Math.min(implicitWidth, 70)
                text: tile.seat === "" ? qsTr("无") : tile.seat
                color: "white"
                font.pixelSize: 14
                font.bold: true
                elide: Text.ElideRight
            }

            CommonImage {
                objectName: "badge"
                height: 16
                width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
                visible: tile.badge !== ""
                fillMode: Image.PreserveAspectFit
                imageCrop: false
                cacheSource: tile.badge
            }
        }
    }
}
