import QtQuick 2.12
import QtTorvel.Window 1.0
import "../../Common"
import "../MsgList"

// The room helper's feed in a window of its own: frameless, resizable in
// height, optionally pinned on top of other windows, its background as
// opaque as the helper settings say.
FramelessWindow {
    id: root

    readonly property color backColor: Qt.rgba(24 / 255, 25 / 255, 31 / 255, RoomHelperModel.currentalpha / 100)

    function applyOnTop(onTop) {
        flags = onTop ? (flags | Qt.WindowStaysOnTopHint) : (flags & ~Qt.WindowStaysOnTopHint)
    }

    width: 425
    height: 760
    minimumWidth: width
    maximumWidth: width
    minimumHeight: 300
    maximumHeight: 1000
    borderWidth: 5
    title: qsTr("房间助手")
    color: "transparent"
    titleBar: header

    Component.onCompleted: applyOnTop(pin.checked)

    Rectangle {
        id: header
        objectName: "helperHeader"

        width: root.width
        height: 44
        color: root.backColor

        CommonText {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("房间助手")
            color: "white"
            font.bold: true
            font.pixelSize: 16
            font.family: "Alibaba PuHuiTi M"
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            CommonButton {
                objectName: "settingButton"
                width: 30
                height: 30
                backImageNormal: "qrc:/resource/chatroom/roomHelper/icon_helper_setting.png"
                backImageHover: "qrc:/resource/chatroom/roomHelper/icon_helper_setting_hover.png"
                backImagePressed: "qrc:/resource/chatroom/roomHelper/icon_helper_setting_hover.png"
                onClicked: RoomHelperModel.OnSettingBtnClicked()
            }

            CommonButton {
                id: pin
                objectName: "pinButton"
                width: 30
                height: 30
                checkable: true
                checked: RoomHelperModel.topState
                backImageNormal: "qrc:/resource/chatroom/roomHelper/icon_helper_top.png"
                backImageHover: "qrc:/resource/chatroom/roomHelper/icon_helper_top_hover.png"
                backImagePressed: "qrc:/resource/chatroom/roomHelper/icon_helper_top_hover.png"
                backImageNormalChecked: "qrc:/resource/chatroom/roomHelper/icon_helper_untop.png"
                backImageHoverChecked: "qrc:/resource/chatroom/roomHelper/icon_helper_untop_hover.png"
                backImagePressedChecked: "qrc:/resource/chatroom/roomHelper/icon_helper_untop_hover.png"
                onCheckedChanged: root.applyOnTop(checked)
            }

            CommonButton {
                objectName: "closeButton"
                width: 30
                height: 30
                backImageNormal: "qrc:/resource/chatroom/roomHelper/icon_helper_close.png"
                backImageHover: "qrc:/resource/chatroom/roomHelper/icon_helper_close_hover.png"
                backImagePressed: "qrc:/resource/chatroom/roomHelper/icon_helper_close_hover.png"
                onClicked: root.close()
            }
        }
    }

    Rectangle {
        objectName: "helperBody"

        y: 44
        width: root.width
        height: root.height - 44
        color: root.backColor

        Rectangle {
            id: line

            width: parent.width
            height: 1
            color: "#0DFFFFFF"
        }

        MsgList {
            objectName: "helperFeed"

            anchors.top: line.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            anchors.left: parent.left
            anchors.leftMargin: 15
            anchors.right: parent.right
            anchors.rightMargin: 3
            listViewModel: playAreaMsgListModel
            itemMaxWidth: 407
        }
    }

    Connections {
        target: mainView
        function onChatRoomDestoryed() {
            root.hide()
        }
    }
}
