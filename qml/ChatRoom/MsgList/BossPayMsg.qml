import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import "../Voice"

// The boss's confirmation of a voice order: the talents, the total, and the
// pay button while the order waits for payment. The balance state may change
// while the card is shown (PushVoiceQmlModel.sigBalanceStatus).
Rectangle {
    id: root

    // The embedded coin pay window reads the payment state by this name.
    property string orderpaystatus: itemData.payStatus
    // The row's balance state, until sigBalanceStatus sets another; after
    // that only a change of the row's own state is taken (see `row` below).
    property string orderbalanceStatus: itemData.balanceStatus
    property string ordercontractId: itemData.contractId

    function pay() {
        switch (orderbalanceStatus) {
        case "0":
            PushVoiceQmlModel.onRechargeNow(ordercontractId)
            break
        case "1":
            PushVoiceQmlModel.onPayNow(ordercontractId, itemData.bossUid, 8)
            break
        case "2":
            coinPay.bossid = itemData.bossUid
            coinPay.contractid = ordercontractId
            coinPay.zvbalance = itemData.zvBalance
            coinPay.diamondbalance = itemData.diamondBalance
            coinPay.balancestatus = orderbalanceStatus
            coinPay.diamondtotal = itemData.orderPrice
            coinPay.showAndActive()
            break
        }
    }

    width: 312
    height: 102 + talents.height
    color: "#FF111113"
    radius: 8

    CommonText {
        id: title
        objectName: "title"
        x: 16
        y: 12
        text: root.orderpaystatus === "2" || root.orderpaystatus === "3" ? qsTr("点单信息") : qsTr("确认订单")
        color: "#FFD4D4D5"
        font.pixelSize: 14
    }

    Rectangle {
        id: divider
        x: 16
        y: 45
        width: 280
        height: 1
        color: "#0DFFFFFF"
    }

    ListView {
        id: talents
        objectName: "talents"

        readonly property real fullHeight: 12 + 58 * count

        anchors.top: divider.bottom
        width: parent.width
        height: Math.min(fullHeight, 204)
        topMargin: 6
        bottomMargin: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: itemData.payTalenter
        delegate: PayUserInfo {}

        ScrollBar.vertical: ScrollBar {
            objectName: "talentsBar"
            policy: talents.fullHeight > 204 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            contentItem: Rectangle {
                implicitWidth: 6
                radius: 3
                color: "#1AFFFFFF"
            }
        }
    }

    Rectangle {
        id: footer
        anchors.top: talents.bottom
        width: parent.width
        height: 56
        color: "#CC111113"

        Column {
            x: 16
            width: 160
            anchors.verticalCenter: parent.verticalCenter

            Row {
                spacing: 2

                CommonText {
                    anchors.baseline: total.baseline
                    text: qsTr("合计:")
                    color: "white"
                    font.pixelSize: 14
                }

                PlainText {
                    id: total
                    objectName: "total"
                    text: itemData.orderPrice
                    color: "white"
                    font.family: "DIN Alternate Bold"
                    font.pixelSize: 20
                }

                CommonText {
                    anchors.baseline: total.baseline
                    text: qsTr("钻石")
                    color: "white"
                    font.pixelSize: 14
                }
            }

            CommonText {
                objectName: "shortage"
                visible: root.orderbalanceStatus === "0"
                text: qsTr("(余额不足)")
                color: "#FFDB4C3B"
                font.pixelSize: 12
            }
        }

        TextButton {
            objectName: "payButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: root.orderpaystatus === "0" || root.orderpaystatus === "1"
            autoFixdWidth: true
            fixdWidth: 96
            recRadius: 16
            borderWidth: 0
            verticalTextPadding: 12
            textStr: root.orderbalanceStatus === "0" ? qsTr("立即充值") : qsTr("确认支付")
            textColorNormal: "white"
            backColorNormal: "#FF16AEF0"
            backColorHover: "#FF3EC4FF"
            onClicked: root.pay()
        }

        CommonText {
            objectName: "paid"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: root.orderpaystatus === "2"
            text: qsTr("已支付")
            color: "white"
            font.pixelSize: 14
        }

        CommonText {
            objectName: "expired"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: root.orderpaystatus === "3"
            text: qsTr("已失效")
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }
    }

    ZvCoinPayView {
        id: coinPay
        objectName: "coinPay"
    }

    // The list reads a row again whenever any of its roles changes; a row
    // read again that still carries the old balance state must not undo
    // what sigBalanceStatus set. A string property notifies only when its
    // value changes.
    QtObject {
        id: row

        property string balanceStatus: itemData.balanceStatus

        onBalanceStatusChanged: root.orderbalanceStatus = balanceStatus
    }

    Connections {
        target: PushVoiceQmlModel
        function onSigBalanceStatus(bcontractId, bBalanceStatus) {
            if (String(bcontractId) === root.ordercontractId)
                root.orderbalanceStatus = bBalanceStatus
        }
    }
}
