import QtQuick 2.12
import "../../Common"

// One waiting order in the premium dispatch hall: its number, title (tagged
// when urgent), time and the button that takes it; an expired order cannot
// be taken.
Rectangle {
    id: root

    property int proIndex
    property string proRoomId
    property string proName
    property string proTime
    property int proUrgent
    property int proRoomStatus

    width: 400
    height: 84
    color: "transparent"

    Rectangle {
        x: 24
        width: 352
        height: 72
        radius: 2
        color: "#FF333439"

        PlainText {
            id: indexText
            objectName: "indexText"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: (root.proIndex < 10 ? "0" : "") + root.proIndex
            font.family: "DIN Alternate Bold"
            font.pixelSize: 16
            color: "#FF747578"
        }

        Column {
            anchors.left: indexText.right
            anchors.leftMargin: 16
            anchors.right: takeButton.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Row {
                width: parent.width
                spacing: 6

                PlainText {
                    objectName: "titleText"
                    width: Math.min(implicitWidth, parent.width - (urgentTag.visible ? urgentTag.width + 6 : 0))
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.proName
                    elide: Text.ElideRight
                    color: "white"
                    font.pixelSize: 14
                }

                Rectangle {
                    id: urgentTag
                    objectName: "urgentTag"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 16
                    radius: height / 2
                    color: "transparent"
                    border.width: 1
                    border.color: "#FFFF5151"
                    visible: root.proUrgent === 1

                    PlainText {
                        anchors.centerIn: parent
                        text: qsTr("加急")
                        color: "#FFFF5151"
                        font.pixelSize: 12
                    }
                }
            }

            PlainText {
                objectName: "timeText"
                text: qsTr("时间: ") + root.proTime
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }
        }

        Button2 {
            id: takeButton
            objectName: "takeButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            height: 32
            radius: 16
            borderWidth: 0
            enabled: root.proRoomStatus !== 0
            text: root.proRoomStatus === 0 ? qsTr("已过期") : qsTr("前去接单")
            font.pixelSize: 14
            normalTextColor: "white"
            disabledTextColor: "#FF747578"
            normalBackgroundColor: "#FF16AEF0"
            hoverBackgroundColor: "#FF3EC4FF"
            disabledBackgroundColor: "#FF46474B"
            onPressed: orderRoom.hostEnterRoomFromHall(root.proRoomId, root.proRoomStatus)
        }
    }
}
