import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// The premium dispatch hall: the bosses waiting for a host, each of whom a
// host can take. It closes once the host entered a room from it.
Window {
    id: root

    function showAndActive() {
        show()
        requestActivate()
    }

    width: 400
    height: 445
    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.NonModal
    color: "#FF292A2F"

    TitleBar {
        id: titleBar
        height: 45
        title: qsTr("尊享接单")
        titleFont: 14
        titleTextColor: "#FFA2A3A5"
        fontWeight: Font.Normal
        targetWindow: root

        CommonButton {
            objectName: "closeButton"
            width: 28
            height: 28
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
            backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
            backImagePressed: "qrc:/resource/common/icon_topbar_close_hover.png"
            onClicked: {
                orderRoom.showHallRedPoint(false)
                root.close()
            }
        }
    }

    Rectangle {
        y: titleBar.height
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    PlainText {
        objectName: "waitingText"
        x: 24
        y: 66
        text: qsTr("当前有") + ffDispatchhallModel.count + qsTr("位老板等待匹配")
        color: "#FFA2A3A5"
        font.pixelSize: 14
    }

    ImageButton {
        objectName: "refreshButton"
        x: 177
        y: 62
        normalImage: "qrc:/resource/common/Refresh.png"
        onClicked: orderRoom.requestVurAdirDispatchRoom()
    }

    Button2 {
        objectName: "removeExpiredButton"
        x: 260
        y: 62
        width: 116
        height: 28
        radius: 14
        enabled: ffDispatchhallModel.count > 0
        text: qsTr("移除过期派单")
        font.pixelSize: 14
        normalTextColor: "#FF747578"
        hoverTextColor: "#FFD4D4D5"
        disabledTextColor: "#FF46474B"
        normalBorderColor: "#FF747578"
        hoverBorderColor: "#FFD4D4D5"
        disabledBorderColor: "#FF46474B"
        onPressed: orderRoom.requestUnExpriedRoom()
    }

    ScrollView {
        id: hallScroll
        objectName: "hallScroll"
        y: 102
        width: root.width
        height: root.height - 121
        clip: true

        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical: ScrollBar {
            objectName: "hallScrollBar"
            parent: hallScroll
            x: hallScroll.width - width
            height: hallScroll.height
            width: 6
            policy: hallList.contentHeight > hallList.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            contentItem: Rectangle {
                implicitWidth: 6
                radius: 3
                color: "#1AFFFFFF"
            }
        }

        ListView {
            id: hallList
            objectName: "hallList"
            height: 324
            spacing: 0
            boundsBehavior: Flickable.StopAtBounds
            model: ffDispatchhallModel

            delegate: VurAdirDispatchItem {
                objectName: "hallRow" + index
                proIndex: index + 1
                proName: model.title
                proRoomId: model.roomId
                proTime: model.createTime
                proUrgent: model.isUrgent
                proRoomStatus: model.roomStatus
            }
        }
    }

    Column {
        objectName: "emptyHall"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        spacing: 8
        visible: ffDispatchhallModel.count === 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 162
            height: 126
            opacity: 0.5
            source: "qrc:/resource/common/default_placeholder.png"
        }

        PlainText {
            objectName: "emptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: orderRoom.userIsHosting ? qsTr("当前正在接档中，请下档后来接单吧")
                                          : qsTr("当前暂无用户发起尊享派单")
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }
    }

    Connections {
        target: orderRoom
        function onSigHostEnterRoomSuccess() {
            root.close()
        }
    }
}
