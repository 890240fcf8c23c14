import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import "../ChatRoomPage"

// The rooms found: a double click enters one; the end of the list asks for more.
Flickable {
    id: flick

    clip: true
    contentWidth: width
    contentHeight: grid.height

    ScrollBar.vertical: CommonScrollBar {}

    onContentYChanged: {
        if (contentY + height >= contentHeight)
            searchViewModel.queryNextChatRoom()
    }

    ScalableGrid {
        id: grid
        objectName: "roomGrid"
        width: flick.width
        leftPadding: 32
        rightPadding: 32
        topPadding: 16
        bottomPadding: 28
        itemCount: searchViewModel.roomPage.count

        Repeater {
            model: searchViewModel.roomPage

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
                enterAnim: searchViewModel.roomPage.enterRoomId === model.roomId ? "qrc:/resource/common/loading.apng" : ""
                onDoubleClicked: searchViewModel.roomPage.enterRoom(model.roomId)
            }
        }
    }
}
