import QtQuick 2.12
import "../../Common"

// An order the talent received: when and from whom, the price, and whether
// it was refunded. It offers no actions.
Rectangle {
    id: root

    readonly property bool refunded: model.refundStatus === 2

    width: 400
    height: 89
    color: "#FF2D2E33"

    Item {
        x: 24
        y: 12
        width: parent.width - 48
        height: parent.height - y

        PlainText {
            id: payTimeText
            objectName: "payTimeText"
            text: model.payTime
            color: "#FF747578"
            font.pixelSize: 12
        }

        PlainText {
            objectName: "refundText"
            anchors.right: parent.right
            visible: root.refunded
            text: qsTr("退款成功")
            color: "#FF16AEF0"
            font.pixelSize: 12
        }

        Item {
            y: payTimeText.height + 8
            width: parent.width
            height: 36

            RadiusImage {
                id: avatar
                objectName: "avatar"
                width: 36
                height: 36
                radius: 18
                crop: true
                url: model.avatar
            }

            PlainText {
                objectName: "nicknameText"
                anchors.left: avatar.right
                anchors.leftMargin: 7
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 200)
                elide: Text.ElideRight
                text: model.nickname
                color: "#FFE8E8E9"
                font.pixelSize: 14
            }

            PlainText {
                objectName: "priceText"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: model.payPrice
                color: root.refunded ? "#FF46474B" : "#FF16AEF0"
                font.family: "DIN Alternate Bold"
                font.pixelSize: 18
            }
        }
    }

    Image {
        objectName: "refundStamp"
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 28
        width: 56
        height: 56
        fillMode: Image.PreserveAspectFit
        visible: root.refunded
        source: "qrc:/resource/main/Refund.png"
    }
}
