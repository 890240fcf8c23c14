import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The room lobby (page 0): the promotion carousel beside the ranking card,
// the category tabs (they stick to the top once the page scrolls past them)
// and the grid of the current category's rooms, which asks for more rooms at
// its end. The favourites tab can be edited: cards are then selected by a
// click and removed together.
Rectangle {
    id: root

    property int topMargin: 32
    property int leftMargin: 32
    property int rightMargin: 32
    property real noticeAreaWidthHeightRatio: 4
    property int maxNoticeAreaHeight: 240
    property real rankHightWidthRatio: 0.7
    property real rankBannerSurplusWidthRaito: 5
    // Where the tab row lies in the content while it moves with the page.
    readonly property real tabBarY: topMargin + noticeArea.height

    color: "#111113"

    Flickable {
        id: flick
        objectName: "pageFlickable"
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentWidth: width
        contentHeight: content.height

        ScrollBar.vertical: CommonScrollBar {}

        onContentYChanged: {
            rankList.closeTabWindow()
            if (contentY + height >= contentHeight)
                chatRoomPageModel.loadMore()
        }

        Column {
            id: content
            width: flick.width
            topPadding: root.topMargin

            Item {
                id: noticeArea
                objectName: "noticeArea"
                x: root.leftMargin
                width: parent.width - root.leftMargin - root.rightMargin
                height: Math.min(width / root.noticeAreaWidthHeightRatio, root.maxNoticeAreaHeight)

                RoomPageBanner {
                    objectName: "banner"
                    anchors.left: parent.left
                    anchors.right: rankList.left
                    anchors.rightMargin: 32
                    height: parent.height
                }

                RankList {
                    id: rankList
                    objectName: "rankList"
                    anchors.right: parent.right
                    height: parent.height
                    // At full height the card also takes a share of the width beyond four heights.
                    width: height / root.rankHightWidthRatio
                           + (height >= root.maxNoticeAreaHeight
                              ? (parent.width - root.maxNoticeAreaHeight * root.noticeAreaWidthHeightRatio)
                                / root.rankBannerSurplusWidthRaito
                              : 0)
                }
            }

            // Kept free for the tab row while it moves with the page.
            Item {
                width: parent.width
                height: tabBar.height
            }

            Item {
                id: gridArea
                objectName: "gridArea"
                width: parent.width
                height: Math.max(grid.height, flick.height - tabBar.height)

                ScalableGrid {
                    id: grid
                    objectName: "roomGrid"
                    width: parent.width
                    leftPadding: 32
                    rightPadding: 32
                    topPadding: 16
                    bottomPadding: 28
                    itemCount: roomListModel.model.count

                    Repeater {
                        model: roomListModel.model

                        ChatRoomItem {
                            objectName: "room_" + model.roomId
                            width: grid.curItemWidth
                            // Within the page's visible part (the page scrolls and
                            // clips) and not covered by the room page.
                            onScreen: {
                                if (mainView.chatRoomVisible)
                                    return false
                                var top = y + grid.y + gridArea.y + content.y - flick.contentY
                                return top + height > 0 && top < flick.height
                            }
                            title: model.roomTitle
                            host: model.hostInfo
                            cover: model.roomCover
                            selected: model.select
                            playMode: model.roomTag
                            tagImage: model.coverMask
                            tagImageType: model.leftIsApng
                            tagImageRight: model.coverMaskRight
                            tagImageRightType: model.rightIsApng
                            icon: model.lockBaoHallIcon
                            online: model.onlineCount
                            isOrderDispatch: false
                            editable: collectRoomModel.editing
                            enterAnim: roomListModel.model.enterRoomId === model.roomId
                                       ? "qrc:/resource/common/loading.apng" : ""
                            onDoubleClicked: roomListModel.model.enterRoom(model.roomId)
                            onClicked: roomListModel.model.changeSelected(model.roomId)
                        }
                    }
                }

                Column {
                    objectName: "noFavourites"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 73
                    visible: collectRoomModel.editable && roomListModel.model.count === 0

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        opacity: 0.5
                        source: "qrc:/resource/common/default_placeholder.png"
                    }

                    CommonText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("暂未收藏房间")
                        color: "#A2A3A5"
                        font.pixelSize: 14
                    }
                }
            }
        }
    }

    // Moves with the page until it reaches the top, then stays there.
    RoomListTabBar {
        id: tabBar
        objectName: "tabBar"
        x: root.leftMargin
        y: flick.contentY <= root.tabBarY ? root.tabBarY - flick.contentY : 0
        width: root.width - root.leftMargin - root.rightMargin
        model: tabBarModel
        needHide: collectRoomModel.editing
        notHideId: collectRoomModel.tabId

        // A new list starts right under the stuck row.
        onCurrentIndexChanged: {
            if (flick.contentY > root.tabBarY)
                flick.contentY = root.tabBarY
        }

        Row {
            objectName: "favouriteControls"
            anchors.right: parent.right
            height: parent.height
            spacing: 20
            visible: collectRoomModel.editable

            IconButton {
                objectName: "manageButton"
                width: 104
                height: 32
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                visible: !collectRoomModel.editing
                text: qsTr("收藏管理")
                font.pixelSize: 14
                spacing: 4
                radius: 16
                borderWidth: 0
                normalIcon: "qrc:/resource/main/manage.png"
                normalBackgroundColor: "#1D1D1F"
                hoverBackgroundColor: "#404042"
                normalTextColor: "#E8E8E9"
                onClicked: collectRoomModel.manageCollect()
            }

            Button2 {
                objectName: "deleteButton"
                width: 60
                height: 28
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                visible: collectRoomModel.editing
                enabled: collectRoomModel.deletable
                text: qsTr("删除")
                font.pixelSize: 14
                radius: 14
                normalTextColor: "#D4D4D5"
                hoverTextColor: "#16AEF0"
                disabledTextColor: "#A2A3A5"
                normalBorderColor: "#747578"
                hoverBorderColor: "#16AEF0"
                disabledBorderColor: "#A2A3A5"
                onClicked: collectRoomModel.deleteSelect()
            }

            Button2 {
                objectName: "finishButton"
                width: 60
                height: 28
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                visible: collectRoomModel.editing
                text: qsTr("完成")
                font.pixelSize: 14
                radius: 14
                borderWidth: 0
                normalBackgroundColor: "#16AEF0"
                hoverBackgroundColor: "#3EC4FF"
                onClicked: collectRoomModel.manageFinished()
            }
        }
    }

    // The row follows the model's current tab, also after the user chose one.
    Binding {
        target: tabBar
        property: "currentIndex"
        value: tabBarModel.currentIndex
    }
}
