import QtQuick 2.12

// The gifts a user can send in a one-to-one session; the demo account's
// gifts cost nothing.
PopupPanel {
    id: root
    objectName: "giftChooser"

    readonly property var gifts: [
        {giftId: "1", name: qsTr("小星星"), picture: "qrc:/host/sample/user_star.png"},
        {giftId: "2", name: qsTr("月亮"), picture: "qrc:/host/sample/user_moon.png"},
        {giftId: "3", name: qsTr("皇冠"), picture: "qrc:/host/sample/noble_icon.png"},
        {giftId: "4", name: qsTr("钻石"), picture: "qrc:/host/sample/diamond_level.png"}
    ]
    property int chosen: 0

    width: 4 * 72 + 3 * 4 + 16
    height: 8 + 88 + 8 + 28 + 8

    Row {
        x: 8
        y: 8
        spacing: 4

        Repeater {
            model: root.gifts

            Rectangle {
                objectName: "gift" + index
                width: 72
                height: 88
                radius: 4
                color: "transparent"
                border.color: root.chosen === index ? "#16AEF0" : (area.containsMouse ? "#46474B" : "transparent")

                Image {
                    x: 14
                    y: 8
                    width: 44
                    height: 44
                    fillMode: Image.PreserveAspectFit
                    source: modelData.picture
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 60
                    text: modelData.name
                    color: "#E8E8E9"
                    font.pixelSize: 12
                    font.family: "Alibaba PuHuiTi R"
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.chosen = index
                }
            }
        }
    }

    Rectangle {
        objectName: "giftSend"
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 8 + 88 + 8
        width: 64
        height: 28
        radius: 14
        color: sendArea.containsMouse ? "#3EC4FF" : "#16AEF0"

        Text {
            anchors.centerIn: parent
            text: qsTr("赠送")
            color: "white"
            font.pixelSize: 14
            font.family: "Alibaba PuHuiTi M"
        }

        MouseArea {
            id: sendArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                var gift = root.gifts[root.chosen]
                root.close()
                imModelLayer.sendGift(gift.giftId, gift.name, gift.picture)
            }
        }
    }
}
