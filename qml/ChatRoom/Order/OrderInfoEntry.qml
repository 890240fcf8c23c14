import QtQuick 2.12
import "../../Common"

// The order-information button of dispatch rooms' right column: a click asks
// the entry object for the order bill.
Rectangle {
    id: root

    width: 64
    height: 61
    radius: 8
    color: "#16AEF0"
    visible: orderInfoEntry.visible

    Image {
        y: 8
        width: 24
        height: 24
        anchors.horizontalCenter: parent.horizontalCenter
        source: "qrc:/resource/chatroom/order/icon_dingdan.png"
    }

    CommonText {
        y: 36
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("点单信息")
        color: "white"
        font.pixelSize: 12
    }

    MouseArea {
        objectName: "clickArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: orderInfoEntry.onClicked()
    }
}
