import QtQuick 2.12
import "../../Common"

// The order a complaint or appeal is about, as its detail page and its form
// both head it: the talent, the count and the amount to be refunded.
Rectangle {
    objectName: "orderCard"
    width: 368
    height: 80
    radius: 2
    color: "#FF333439"

    RadiusImage {
        x: 16
        y: 16
        width: 48
        height: 48
        radius: 24
        crop: true
        url: complaintAndAppealModel.avaimg
    }

    PlainText {
        objectName: "nameText"
        x: 76
        y: 20
        width: 180
        elide: Text.ElideRight
        text: complaintAndAppealModel.gName
        color: "#FFE8E8E9"
        font.pixelSize: 16
    }

    PlainText {
        objectName: "countText"
        x: 76
        y: 44
        text: qsTr("次数x") + complaintAndAppealModel.gCount
        color: "#FFA2A3A5"
        font.pixelSize: 12
    }

    PlainText {
        objectName: "priceText"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 21
        text: complaintAndAppealModel.price + qsTr("钻石")
        color: "#FFE8E8E9"
        font.pixelSize: 14
    }

    PlainText {
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 43
        text: qsTr("退款金额")
        color: "#FFA2A3A5"
        font.pixelSize: 12
    }
}
