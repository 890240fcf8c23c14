import QtQuick 2.12
import "../../Common"

// One talent of an order the boss confirms: avatar, nickname over the
// category badge, and the talent's price in diamonds.
Item {
    id: root

    property string useruid: uid

    width: ListView.view ? ListView.view.width : 312
    height: 58

    AvaItem {
        id: avatarItem
        objectName: "avatar"
        x: 16
        width: 36
        height: 36
        anchors.verticalCenter: parent.verticalCenter
        avaImageSource: avatar
    }

    Column {
        anchors.left: avatarItem.right
        anchors.leftMargin: 7
        anchors.verticalCenter: parent.verticalCenter

        PlainText {
            objectName: "nickname"
            // Long names give way to the price: cut to 100 with an ellipsis.
            width: implicitWidth > 150 ? 100 : implicitWidth
            height: 20
            text: nickname
            color: "#FFE8E8E9"
            font.pixelSize: 14
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }

        CommonImage {
            objectName: "category"
            height: 13
            width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
            fillMode: Image.PreserveAspectFit
            imageCrop: false
            cacheSource: categoryLabelImg || ""
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        PlainText {
            objectName: "price"
            anchors.verticalCenter: parent.verticalCenter
            text: price
            color: "white"
            font.family: "DIN Alternate Bold"
            font.pixelSize: 16
        }

        CommonText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("钻石")
            color: "#FFD4D4D5"
            font.pixelSize: 14
        }
    }
}
