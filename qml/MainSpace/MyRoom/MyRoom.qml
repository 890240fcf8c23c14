import QtQuick 2.12
import "../../Common"
import "../ChatRoomPage"

// The user's own rooms (page 2): a double click enters one; "创建房间" asks
// the outside logic, which answers with the room modes to choose from.
Item {
    id: root

    TextButton {
        objectName: "createButton"
        anchors.top: parent.top
        anchors.topMargin: 32
        anchors.right: parent.right
        anchors.rightMargin: 32
        z: 1
        textStr: qsTr("创建房间")
        borderWidth: 0
        verticalTextPadding: 14
        recRadius: 16
        backColorNormal: "#FF16AEF0"
        backColorHover: "#FF3EC4FF"
        textColorNormal: "white"
        onClicked: myRoomQmlModel.onCreateRoomClicked()
    }

    Column {
        anchors.fill: parent
        anchors.margins: 32

        CommonText {
            text: qsTr("我的房间")
            color: "white"
            font.pixelSize: 22
        }

        Item {
            width: 1
            height: 13
        }

        Rectangle {
            width: parent.width
            height: 1
            color: "#1AFFFFFF"
        }

        ScalableGrid {
            id: grid
            objectName: "roomGrid"
            width: parent.width
            topPadding: 28
            bottomPadding: 28
            itemCount: cards.count

            Repeater {
                id: cards
                model: myRoomListModel

                ChatRoomItem {
                    objectName: "room_" + model.roomId
                    width: grid.curItemWidth
                    onlineInfoVisible: false
                    title: model.roomTitle
                    host: model.hostInfo
                    cover: model.roomCover
                    playMode: model.roomTag
                    tagImage: model.coverMask
                    icon: model.lockBaoHallIcon
                    online: model.onlineCount
                    enterAnim: myRoomQmlModel.enterRoomId === model.roomId ? "qrc:/resource/common/loading.apng" : ""
                    onDoubleClicked: myRoomQmlModel.onRoomItemClicked(model.roomId, model.roomTitle, model.roomTag,
                                                                      model.templet)
                }
            }
        }
    }

    RoomModeSelect {
        id: modeSelect
        objectName: "modeSelect"
    }

    Connections {
        target: myRoomQmlModel
        function onShowModeSelect(icons, names, ids) {
            modeSelect.iconList = icons
            modeSelect.nameList = names
            modeSelect.templets = ids
            modeSelect.showAndActive()
        }
    }
}
