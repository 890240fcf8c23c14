import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// The bill of a dispatch order: the talents with their prices and amounts.
// Before confirmation the boss sets the amounts and confirms; afterwards the
// bill is read-only and shows what to pay and the payment state. Shown and
// hidden by the bill model and the order entry, never recreated while the
// room is a dispatch room.
BaseWindow {
    id: mainWindow

    readonly property int orderStatus: gameOrderBillModel.orderStatus
    readonly property int balanceStatus: gameOrderBillModel.balanceStatus
    readonly property int rowHeight: 56
    readonly property int maxListHeight: 366

    function showAndActive() {
        mainWindow.show()
        mainWindow.requestActivate()
    }

    width: 312
    height: talents.height + 44 + 1 + 60
    color: "#111113"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint

    Connections {
        target: gameOrderBillModel
        function onPopup() {
            mainWindow.showAndActive()
        }
        function onUnshow() {
            mainWindow.hide()
        }
    }

    Connections {
        target: orderInfoEntry
        function onShowOrderDetail() {
            mainWindow.showAndActive()
        }
    }

    TitleBar {
        id: titleBar

        width: parent.width
        height: 44
        title: qsTr("订单信息")
        titleFont: 14
        titleTextColor: "#D4D4D5"
        bkColor: "transparent"
        fontWeight: Font.Normal
        targetWindow: mainWindow

        Item {
            objectName: "foldButton"
            width: 46
            height: 20
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter

            CommonText {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("收起")
                color: "#D4D4D5"
                font.pixelSize: 14
            }

            Image {
                width: 14
                height: 14
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/resource/common/qv_icon_arrow_down_14.png"
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: mainWindow.hide()
            }
        }
    }

    Rectangle {
        y: titleBar.height
        width: parent.width - 32
        height: 1
        anchors.horizontalCenter: parent.horizontalCenter
        color: "#0DFFFFFF"
    }

    ListView {
        id: talents
        objectName: "talents"

        y: titleBar.height + 1 + 12
        width: parent.width
        // Every row is as high as the next, so the content is known without
        // laying the rows out.
        height: Math.min(count * mainWindow.rowHeight, mainWindow.maxListHeight)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: gameOrderBillModel

        ScrollBar.vertical: CommonScrollBar {}

        delegate: Item {
            id: row

            readonly property bool counterShown: !abnormal && mainWindow.orderStatus === 0
            // The row's amount as the model holds it: the field follows it
            // unless it already reads that amount.
            readonly property int modelAmount: amount

            objectName: "talent" + index
            width: ListView.view.width
            height: mainWindow.rowHeight

            onModelAmountChanged: {
                if (amountField.text !== String(modelAmount))
                    amountField.text = String(modelAmount)
            }

            AvaItem {
                x: 16
                y: 2
                width: 36
                height: 36
                avaImageSource: avatar
            }

            PlainText {
                objectName: "nickname"
                x: 64
                width: 138
                text: nickname
                color: "#E8E8E9"
                font.pixelSize: 14
                elide: Text.ElideRight
            }

            Row {
                x: 64
                y: 22
                spacing: 4

                CommonText {
                    objectName: "price"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: unitPrice + qsTr("币") + (mainWindow.orderStatus <= 0 ? "/" + unitDesc : "")
                    color: "#D4D4D5"
                    font.pixelSize: 12
                }

                CommonImage {
                    objectName: "vipIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 14
                    visible: vipIcon !== ""
                    imageCrop: false
                    cacheSource: vipIcon
                }

                CommonText {
                    objectName: "couponDiscount"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: couponDiscount !== 0 && mainWindow.orderStatus > 0
                    text: qsTr("已减") + couponDiscount + qsTr("币")
                    color: "#FF6D5C"
                    font.pixelSize: 12
                }
            }

            Image {
                objectName: "counter"
                width: 76
                height: 24
                y: 8
                anchors.right: parent.right
                anchors.rightMargin: 16
                visible: row.counterShown
                source: "qrc:/resource/chatroom/order/control_amount.png"

                // The pictures look disabled at the bounds, but the model
                // keeps the bounds: a click still reaches it.
                CommonButton {
                    objectName: "minusButton"
                    x: 4
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                    backImageNormal: amount === minCount ? "qrc:/resource/chatroom/order/qv_icon_minus_d.png"
                                                         : "qrc:/resource/chatroom/order/qv_icon_minus.png"
                    onClicked: gameOrderBillModel.delOrderCount(index)
                }

                TextInput {
                    id: amountField
                    objectName: "amountField"

                    // The last text within the bounds: a refused key falls back to it.
                    property string accepted: ""
                    // A refused key is being taken back: no change of the text.
                    property bool refusing: false
                    // The row stands: from now on every change of the text is
                    // reported, the model's own (a step, an amount it set) and
                    // the field's going back to the kept amount too, since the
                    // model prices what the bill reports.
                    property bool filled: false

                    width: 20
                    height: 20
                    anchors.centerIn: parent
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    color: "white"
                    font.pixelSize: 14
                    selectByMouse: true
                    clip: true
                    readOnly: mainWindow.orderStatus > 0
                    validator: RegExpValidator { regExp: /[0-9]*/ }
                    // Made with the model's amount: that is no change.
                    Component.onCompleted: {
                        text = String(amount)
                        accepted = text
                        filled = true
                    }
                    onTextChanged: {
                        if (!filled || refusing)
                            return
                        // Digits past the largest amount can never become a valid
                        // one: refuse them as if the key had not been taken.
                        if (text !== "" && Number(text) > maxCount) {
                            refusing = true
                            text = accepted
                            refusing = false
                            return
                        }
                        accepted = text
                        gameOrderBillModel.setOrderCount(index, text)
                    }
                    // Left empty or below the smallest amount (Return, or the
                    // focus leaving), the field shows the amount the model kept.
                    onEditingFinished: {
                        if (text === "" || Number(text) < minCount)
                            text = String(amount)
                    }
                }

                CommonButton {
                    objectName: "plusButton"
                    x: parent.width - width - 4
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                    backImageNormal: amount === maxCount ? "qrc:/resource/chatroom/order/qv_icon_add_d.png"
                                                         : "qrc:/resource/chatroom/order/qv_icon_add.png"
                    onClicked: gameOrderBillModel.addOrderCount(index)
                }
            }

            Row {
                objectName: "amount"
                y: 8
                anchors.right: parent.right
                anchors.rightMargin: 20
                visible: !row.counterShown && !abnormal

                CommonText {
                    anchors.baseline: amountText.baseline
                    text: qsTr("数量: ")
                    color: "white"
                    font.pixelSize: 14
                }

                CommonText {
                    id: amountText
                    objectName: "amountText"
                    textFormat: Text.PlainText
                    text: amount
                    color: "white"
                    font.family: "DIN Alternate Bold"
                    font.pixelSize: 16
                }
            }

            Item {
                objectName: "abnormal"
                anchors.fill: parent
                visible: abnormal

                CommonText {
                    y: 2
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    text: qsTr("该大神状态异常")
                    color: "#F35542"
                    font.pixelSize: 12
                }

                CommonText {
                    y: 22
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    text: qsTr("无法下单")
                    color: "#F35542"
                    font.pixelSize: 12
                }
            }
        }
    }

    // Opaque, so rows scrolled under it never show through its texts.
    Rectangle {
        id: bottomBar

        width: parent.width
        height: 60
        anchors.bottom: parent.bottom
        color: mainWindow.color

        Item {
            id: confirmBar
            objectName: "confirmBar"

            anchors.fill: parent
            visible: mainWindow.orderStatus < 1

            Row {
                x: 16
                y: 11
                spacing: 0

                CommonText {
                    anchors.baseline: orderPrice.baseline
                    text: qsTr("总额: ")
                    color: "#D4D4D5"
                    font.pixelSize: 14
                }

                CommonText {
                    id: orderPrice
                    objectName: "orderPrice"
                    textFormat: Text.PlainText
                    text: gameOrderBillModel.orderPrice
                    color: "white"
                    font.family: "DIN Alternate Bold"
                    font.pixelSize: 20
                }

                CommonText {
                    anchors.baseline: orderPrice.baseline
                    text: qsTr("币")
                    color: "white"
                    font.pixelSize: 14
                }
            }

            Row {
                x: 16
                y: 34
                spacing: 0

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("预计优惠: ")
                    color: "#D4D4D5"
                    font.pixelSize: 12
                }

                Row {
                    objectName: "discount"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !gameOrderBillModel.queryBonus

                    CommonText {
                        objectName: "orderDiscount"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: gameOrderBillModel.orderDiscount
                        color: "white"
                        font.family: "DIN Alternate Bold"
                        font.pixelSize: 14
                    }

                    CommonText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("币")
                        color: "white"
                        font.pixelSize: 12
                    }
                }

                Row {
                    objectName: "queryingBonus"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: gameOrderBillModel.queryBonus

                    Image {
                        width: 21
                        height: 21
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/resource/chatroom/order/waiting.png"
                    }

                    CommonText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("最佳优惠计算中")
                        color: "#16AEF0"
                        font.pixelSize: 12
                    }
                }
            }

            Button2 {
                objectName: "confirmButton"
                width: 96
                height: 32
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                visible: !gameOrderBillModel.allGodAbnormal
                text: qsTr("确认订单")
                font.pixelSize: 14
                radius: 16
                borderWidth: 0
                normalBackgroundColor: "#16AEF0"
                normalTextColor: "#D4D4D5"
                onClicked: gameOrderBillModel.ensureOrder()
            }
        }

        Item {
            id: payBar
            objectName: "payBar"

            anchors.fill: parent
            visible: !confirmBar.visible

            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter

                CommonText {
                    objectName: "payLabel"
                    anchors.baseline: payablePrice.baseline
                    text: mainWindow.orderStatus === 2 ? qsTr("实付: ") : qsTr("应付: ")
                    color: "#D4D4D5"
                    font.pixelSize: 14
                }

                CommonText {
                    id: payablePrice
                    objectName: "payablePrice"
                    textFormat: Text.PlainText
                    text: gameOrderBillModel.payablePrice
                    color: "white"
                    font.family: "DIN Alternate Bold"
                    font.pixelSize: 20
                }

                CommonText {
                    anchors.baseline: payablePrice.baseline
                    text: qsTr("币")
                    color: "white"
                    font.pixelSize: 14
                }
            }

            // A paid order is never offered for payment again.
            Button2 {
                id: payButton
                objectName: "payButton"
                width: 96
                height: 32
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                visible: mainWindow.balanceStatus === 1 && mainWindow.orderStatus !== 2
                text: qsTr("立即支付")
                font.pixelSize: 14
                radius: 16
                borderWidth: 0
                normalBackgroundColor: "#16AEF0"
                normalTextColor: "#D4D4D5"
                onClicked: gameOrderBillModel.payOrder()
            }

            Item {
                objectName: "shortage"
                anchors.fill: parent
                visible: mainWindow.balanceStatus === 0 && mainWindow.orderStatus === 1

                CommonText {
                    y: 11
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    text: qsTr("余额不足请前往")
                    color: "#F35542"
                    font.pixelSize: 14
                }

                CommonText {
                    y: 34
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    text: qsTr("Zelvani陪练APP支付")
                    color: "#F35542"
                    font.pixelSize: 14
                }
            }

            // Beside the pay button when a failed payment may be retried.
            CommonText {
                objectName: "payState"
                anchors.right: payButton.visible ? payButton.left : parent.right
                anchors.rightMargin: payButton.visible ? 12 : 16
                anchors.verticalCenter: parent.verticalCenter
                visible: mainWindow.orderStatus > 1
                text: mainWindow.orderStatus === 2 ? qsTr("已支付") : qsTr("支付失败")
                color: mainWindow.orderStatus === 2 ? "#D4D4D5" : "#F35542"
                font.pixelSize: 14
            }
        }
    }
}
