import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// Page 3 of the buyer's order window: the detail of a complaint or appeal
// about an order, with its state, reason, description, evidence and the
// service's explanation. A complaint still being handled can be changed.
Item {
    id: root

    readonly property var pictures: complaintAndAppealModel.imgList ? complaintAndAppealModel.imgList : []
    readonly property bool canEdit: BossOrderRecordModel.isComplaint
                                    && complaintAndAppealModel.title === "投诉处理中"

    function picture(n) {
        return n < pictures.length && pictures[n] ? String(pictures[n]) : ""
    }

    function showPicture(url) {
        if (url === "")
            return
        showPic.localSource = url
        showPic.showAndActive()
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        width: parent.width
        height: parent.height - (editBar.visible ? editBar.height : 0)
        clip: true
        contentWidth: width
        contentHeight: Math.max(detail.height, height)
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            objectName: "scrollBar"
            width: 6
            policy: detail.height > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            contentItem: Rectangle {
                implicitWidth: 6
                radius: 3
                color: "#1AFFFFFF"
            }
        }

        Rectangle {
            width: scroller.width
            height: scroller.contentHeight
            color: "#FF292A2F"
        }

        Column {
            id: detail
            x: 16
            width: 368
            topPadding: 20

            PlainText {
                objectName: "titleText"
                width: parent.width
                wrapMode: Text.WrapAnywhere
                text: complaintAndAppealModel.title
                color: "#FFE8E8E9"
                font.pixelSize: 24
                font.weight: Font.Medium
            }

            Item { width: 1; height: 2 }

            PlainText {
                objectName: "subTitleText"
                width: parent.width
                wrapMode: Text.WrapAnywhere
                text: complaintAndAppealModel.subTitle
                color: "#FFA2A3A5"
                font.pixelSize: 14
                font.weight: Font.Medium
            }

            Item { width: 1; height: 24 }

            ComplaintOrderCard {}

            Item { width: 1; height: 20 }

            PlainText {
                text: qsTr("订单编号")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Item { width: 1; height: 8 }

            Row {
                spacing: 8

                PlainText {
                    id: orderIdText
                    objectName: "orderIdText"
                    text: complaintAndAppealModel.orderId
                    color: "#FFE8E8E9"
                    font.pixelSize: 14
                }

                CommonButton {
                    objectName: "copyButton"
                    anchors.verticalCenter: orderIdText.verticalCenter
                    width: 14
                    height: 14
                    backImageNormal: "qrc:/resource/chatroom/profile/icon_copy.png"
                    backImageHover: "qrc:/resource/chatroom/profile/icon_copy_hover.png"
                    onClicked: complaintAndAppealModel.onCopy()
                }
            }

            Item { width: 1; height: 20 }

            PlainText {
                text: qsTr("选择投诉原因")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Item { width: 1; height: 8 }

            PlainText {
                objectName: "reasonText"
                width: parent.width
                wrapMode: Text.WrapAnywhere
                text: complaintAndAppealModel.curReasonText
                color: "#FFE8E8E9"
                font.pixelSize: 14
            }

            Column {
                objectName: "remarkSection"
                width: parent.width
                visible: complaintAndAppealModel.curRemark !== ""

                Item { width: 1; height: 20 }

                PlainText {
                    text: qsTr("投诉描述")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                }

                Item { width: 1; height: 8 }

                PlainText {
                    objectName: "remarkText"
                    width: parent.width
                    wrapMode: Text.WrapAnywhere
                    text: complaintAndAppealModel.curRemark
                    color: "#FFE8E8E9"
                    font.pixelSize: 14
                }
            }

            Column {
                objectName: "evidenceSection"
                width: parent.width
                visible: root.picture(0) !== ""

                Item { width: 1; height: 20 }

                PlainText {
                    text: qsTr("上传凭证(上限3张)")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                }

                Item { width: 1; height: 8 }

                Row {
                    spacing: 12

                    Repeater {
                        model: 3

                        delegate: RadiusImage {
                            readonly property string source: root.picture(index)

                            objectName: "evidence" + index
                            width: 115
                            height: 115
                            radius: 4
                            url: source

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: parent.source !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: root.showPicture(parent.source)
                            }
                        }
                    }
                }
            }

            Column {
                objectName: "handleSection"
                width: parent.width
                visible: complaintAndAppealModel.curHandleRemark !== ""

                Item { width: 1; height: 20 }

                PlainText {
                    text: qsTr("处理说明")
                    color: "#FFA2A3A5"
                    font.pixelSize: 12
                }

                Item { width: 1; height: 8 }

                PlainText {
                    objectName: "handleRemarkText"
                    width: parent.width
                    wrapMode: Text.WrapAnywhere
                    text: complaintAndAppealModel.curHandleRemark
                    color: "#FFE8E8E9"
                    font.pixelSize: 14
                }
            }

            Item { width: 1; height: 70 }
        }
    }

    Rectangle {
        id: editBar
        objectName: "editBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 72
        color: "#FF292A2F"
        visible: root.canEdit

        Button2 {
            objectName: "editButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: 76
            height: 32
            radius: 16
            text: qsTr("修改")
            font.pixelSize: 14
            font.weight: Font.Medium
            normalTextColor: "#A2A3A5"
            normalBorderColor: "#A2A3A5"
            onClicked: BossOrderRecordModel.turn_wComplaint_page(complaintAndAppealModel.orderId, true,
                                                                 BossOrderRecordModel.isComplaint)
        }
    }

    // Evidence pictures in large, one window reused for each.
    ShowPic {
        id: showPic
        objectName: "showPic"
    }
}
