import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import "../ChatRoomPage"

// The host's received orders ("我的接单"), by tab: each order with its state,
// buyer, category, count and price, and the actions that fit its state.
ClassAWindow {
    id: root

    width: 400
    height: 564
    windowTitle: qsTr("我的接单")

    // Every showing reloads the current tab, and brings back a list that was
    // hidden because there were no records at all.
    onVisibleChanged: {
        if (!visible)
            return
        if (!tabBar.visible)
            tabBar.visible = true
        myOrderRecord.tabClicked(tabBar.currentIndex)
    }

    client: Item {
        RoomListTabBar {
            id: tabBar
            objectName: "tabBar"
            x: 16
            // Laid out in window coordinates, as the list below.
            y: 28 - root.titleBarHeight
            width: root.width - 32
            color: "transparent"
            model: myOrderRecord
            currentIndex: 0
            onCurrentIndexChanged: emptyState.visible = false
        }

        ListView {
            id: orderList
            objectName: "orderList"
            y: 100 - root.titleBarHeight
            width: root.width
            height: 464
            clip: true
            spacing: 12
            visible: tabBar.visible
            boundsBehavior: Flickable.StopAtBounds
            model: myOrderRecord.orderRecordModel

            ScrollBar.vertical: CommonScrollBar {}

            // Near the end: the next part of the current tab.
            onContentYChanged: {
                if (contentY > contentHeight - height - 30)
                    myOrderRecord.tabClicked(tabBar.currentIndex, true)
            }

            delegate: Item {
                id: row

                readonly property bool isFooter: model.orderId === ""

                objectName: "orderRow" + index
                width: ListView.view.width
                height: isFooter ? 60 : 160

                PlainText {
                    objectName: "footerText"
                    anchors.centerIn: parent
                    visible: row.isFooter
                    text: qsTr("仅显示近3个月的下单记录")
                    color: "#747578"
                    font.pixelSize: 12
                }

                Rectangle {
                    id: card
                    anchors.centerIn: parent
                    width: 369
                    height: 160
                    color: "#333439"
                    visible: !row.isFooter

                    Column {
                        width: parent.width
                        topPadding: 10
                        spacing: 16

                        Item {
                            width: parent.width
                            height: createTimeText.height

                            PlainText {
                                id: createTimeText
                                objectName: "createTimeText"
                                x: 16
                                text: model.createTime
                                color: "#747578"
                                font.pixelSize: 14
                            }

                            PlainText {
                                objectName: "orderStatusText"
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                text: model.orderStatus
                                color: "#E8E8E9"
                                font.pixelSize: 14
                            }
                        }

                        Rectangle {
                            width: parent.width
                            height: 1
                            color: "white"
                            opacity: 0.05
                        }

                        Item {
                            width: parent.width
                            height: 48

                            AvaItem {
                                id: avatar
                                objectName: "avatar"
                                x: 16
                                width: 48
                                height: 48
                                avaImageSource: model.avatar
                            }

                            Column {
                                anchors.left: avatar.right
                                anchors.leftMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4

                                PlainText {
                                    objectName: "nicknameText"
                                    width: Math.min(implicitWidth, 160)
                                    elide: Text.ElideRight
                                    text: model.nickname
                                    color: "#E8E8E9"
                                    font.pixelSize: 14
                                }

                                PlainText {
                                    objectName: "categoryText"
                                    text: model.categoryName + "  " + model.orderCount + qsTr("次")
                                    color: "#A2A3A5"
                                    font.pixelSize: 12
                                }
                            }

                            Column {
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4

                                PlainText {
                                    objectName: "priceText"
                                    anchors.right: parent.right
                                    text: model.orderPrice + qsTr("钻石")
                                    color: "#A2A3A5"
                                    font.pixelSize: 14
                                }

                                PlainText {
                                    objectName: "complaintText"
                                    anchors.right: parent.right
                                    visible: text !== ""
                                    text: model.complaintStatus ? model.complaintStatus : ""
                                    color: text === "已服务" ? "#31A76F" : "#747578"
                                    font.pixelSize: 12
                                }
                            }
                        }

                        Item {
                            width: parent.width
                            height: 28

                            Row {
                                id: actions
                                anchors.right: parent.right
                                anchors.rightMargin: 12
                                spacing: 12

                                RadiusBlueButton {
                                    id: finishButton
                                    objectName: "finishButton"
                                    height: 28
                                    visible: !model.complaintStatus && model.orderStatus === "已接单"
                                    textStr: qsTr("完成服务")
                                    textColorNormal: "#A2A3A5"
                                    borderColorNormal: "#A2A3A5"
                                    backColorNormal: "transparent"
                                    backColorHover: "transparent"
                                    onClicked: myOrderRecord.orderAuditCommit(model.orderId, 2)
                                }

                                RadiusBlueButton {
                                    objectName: "contactButton"
                                    height: 28
                                    textStr: qsTr("联系ta")
                                    textColorNormal: "#A2A3A5"
                                    borderColorNormal: "#A2A3A5"
                                    backColorNormal: "transparent"
                                    backColorHover: "transparent"
                                    onClicked: myOrderRecord.orderAuditCommit(model.uid, 8)
                                }

                                RadiusBlueButton {
                                    objectName: "rejectButton"
                                    height: 28
                                    visible: model.orderStatus === "待接单"
                                    textStr: qsTr("拒绝")
                                    textColorNormal: "#A2A3A5"
                                    borderColorNormal: "#A2A3A5"
                                    backColorNormal: "transparent"
                                    backColorHover: "transparent"
                                    onClicked: {
                                        rejectPopup.currentOrderId = model.orderId
                                        rejectPopup.open()
                                    }
                                }

                                RadiusBlueButton {
                                    objectName: "acceptButton"
                                    height: 28
                                    visible: model.orderStatus === "待接单"
                                    textStr: model.remainTime ? model.remainTime : ""
                                    textColorNormal: "white"
                                    borderWidth: 0
                                    backColorNormal: "#16AEF0"
                                    backColorHover: "#16AEF0"
                                    onClicked: myOrderRecord.orderAuditCommit(model.orderId, 1)
                                }
                            }
                        }
                    }

                    // Points at "完成服务" of the row the model names.
                    Image {
                        objectName: "finishTip"
                        x: actions.x + finishButton.x + finishButton.width + 22 - width
                        y: actions.parent.y + actions.y + finishButton.y - 8 - height
                        width: 292
                        height: 34
                        source: "qrc:/resource/chatroom/bg_pop_finsh.png"
                        visible: myOrderRecord.orderRecordTip
                                 && index === myOrderRecord.orderRecordModel.currentShowIndex

                        MouseArea {
                            objectName: "finishTipClose"
                            anchors.right: parent.right
                            anchors.top: parent.top
                            width: 32
                            height: 32
                            cursorShape: Qt.PointingHandCursor
                            onClicked: myOrderRecord.orderTipsClose()
                        }
                    }
                }
            }
        }

        Column {
            id: emptyState
            objectName: "emptyState"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            visible: false

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 162
                height: 126
                source: "qrc:/resource/chatroom/gift/dub_empty_pic_1.png"
            }

            PlainText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("暂无用户下单哦")
                color: "#A2A3A5"
                font.pixelSize: 14
            }
        }

        Popup {
            id: rejectPopup
            objectName: "rejectPopup"

            // The order the confirmation is about.
            property string currentOrderId: ""

            x: (parent.width - width) / 2
            y: (root.height - height) / 2 - root.titleBarHeight
            width: root.width
            height: 168
            padding: 0
            modal: true
            closePolicy: Popup.CloseOnEscape

            background: Rectangle {
                color: "#292A2F"
            }

            contentItem: Item {
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 15
                    spacing: 11

                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("确定拒绝接单吗？")
                        color: "#D4D4D5"
                        font.pixelSize: 16
                    }

                    PlainText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("点击确定后，本单将被取消")
                        color: "#A2A3A5"
                        font.pixelSize: 14
                    }

                    // 30 below the second line.
                    Item {
                        width: 1
                        height: 30 - parent.spacing
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 12

                        Button2 {
                            objectName: "rejectConfirm"
                            width: 76
                            height: 32
                            radius: 16
                            borderWidth: 0
                            text: qsTr("确定")
                            font.pixelSize: 14
                            normalTextColor: "white"
                            normalBackgroundColor: "#16AEF0"
                            onClicked: {
                                myOrderRecord.orderAuditCommit(rejectPopup.currentOrderId, 0)
                                rejectPopup.close()
                            }
                        }

                        Button2 {
                            objectName: "rejectCancel"
                            width: 76
                            height: 32
                            radius: 16
                            text: qsTr("取消")
                            font.pixelSize: 14
                            normalTextColor: "#A2A3A5"
                            normalBorderColor: "#A2A3A5"
                            onClicked: rejectPopup.close()
                        }
                    }
                }
            }
        }

        Connections {
            target: myOrderRecord.orderRecordModel
            function onHasNoRecords(type) {
                emptyState.visible = true
                if (type === 0)
                    tabBar.visible = false
            }
        }
    }
}
