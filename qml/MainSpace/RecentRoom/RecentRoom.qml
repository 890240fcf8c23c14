import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import "../ChatRoomPage"

// The rooms the user visited lately (page 3). The list asks for its next
// part at its end; a double click enters a room.
Item {
    id: root

    CommonText {
        id: heading
        x: 32
        y: 32
        text: qsTr("浏览历史")
        color: "#E8E8E9"
        font.family: "Alibaba PuHuiTi M"
        font.pixelSize: 22
    }

    Button2 {
        objectName: "clearButton"
        width: 107
        height: 32
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.right: parent.right
        anchors.rightMargin: 32
        enabled: recentRoom.model.count > 0
        text: qsTr("清空浏览历史")
        font.pixelSize: 14
        radius: 16
        normalTextColor: "#FFA2A3A5"
        normalBorderColor: "#FF46474B"
        hoverTextColor: "#FF16AEF0"
        hoverBorderColor: "#FF16AEF0"
        disabledTextColor: "#FF46474B"
        disabledBorderColor: "#FF46474B"
        onClicked: recentRoom.requestClearRecent()
    }

    Rectangle {
        id: line
        anchors.top: heading.bottom
        anchors.topMargin: 14
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 64
        height: 1
        color: "#0DFFFFFF"
    }

    Flickable {
        id: flick
        objectName: "historyFlickable"
        anchors.top: line.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: grid.height

        ScrollBar.vertical: CommonScrollBar {}

        onContentYChanged: {
            if (contentY + height >= contentHeight)
                recentRoom.requestRecentRoom(true)
        }

        ScalableGrid {
            id: grid
            objectName: "roomGrid"
            width: flick.width
            leftPadding: 32
            rightPadding: 32
            topPadding: 28
            bottomPadding: 28
            itemCount: recentRoom.model.count

            Repeater {
                model: recentRoom.model

                ChatRoomItem {
                    objectName: "room_" + model.roomId
                    width: grid.curItemWidth
                    title: model.roomTitle
                    host: model.hostInfo
                    cover: model.roomCover
                    playMode: model.roomTag
                    tagImage: model.coverMask
                    tagImageType: model.leftIsApng
                    tagImageRight: model.coverMaskRight
                    tagImageRightType: model.rightIsApng
                    icon: model.lockBaoHallIcon
                    online: model.onlineCount
                    enterAnim: recentRoom.model.enterRoomId === model.roomId ? "qrc:/resource/common/loading.apng" : ""
                    onDoubleClicked: recentRoom.model.enterRoom(model.roomId)
                }
            }
        }
    }

    Column {
        objectName: "noHistory"
        anchors.centerIn: flick
        anchors.verticalCenterOffset: -38
        spacing: 9
        visible: recentRoom.model.count === 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/resource/main/no_room_his.png"
        }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("你还没有浏览历史\n快去热门聊天室逛逛吧")
            color: "#FF46474B"
            font.pixelSize: 14
        }
    }
}
