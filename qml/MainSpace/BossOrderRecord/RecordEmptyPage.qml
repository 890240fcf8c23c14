import QtQuick 2.12
import "../../Common"

// Page 5 of the buyer's order window: no orders yet, and the way to order.
Item {
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 166
        spacing: 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 140
            opacity: 0.5
            source: "qrc:/resource/common/default_placeholder.png"
        }

        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("这里啥都没有，快去下单吧")
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }

        Item {
            width: 1
            height: 16
        }

        RadiusBlueButton {
            objectName: "goOrderButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            recRadius: 16
            verticalTextPadding: 12
            textStr: qsTr("前去下单")
            borderColorNormal: "transparent"
            backColorNormal: "#16AEF0"
            backColorHover: "#16AEF0"
            onClicked: BossOrderRecordModel.openChatRoom()
        }
    }
}
