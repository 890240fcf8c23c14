import QtQuick 2.12
import QtQuick.Window 2.12
import "../../Common"

// The confirmation of a voice order's payment in the app coin: the diamond
// total, the two balances, recharge and pay. Its creator sets the order's
// values and opens it, and declares `orderpaystatus`, the order's payment
// state: once that reads "2" (paid), a contract status change closes it.
BaseWindow {
    id: mainWindow

    property string bossid: ""
    property string contractid: ""
    property string zvbalance: ""
    property string diamondbalance: ""
    property string balancestatus: ""
    property string diamondtotal: ""

    function showAndActive() {
        mainWindow.show()
        mainWindow.requestActivate()
    }

    width: 400
    height: 378
    color: "#FF292A2F"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint

    Connections {
        target: PushVoiceQmlModel
        function onSigContractStatusChanged() {
            if (orderpaystatus === "2")
                mainWindow.close()
        }
    }

    TitleBar {
        id: titleBar

        width: parent.width
        height: 44
        title: qsTr("确认支付")
        titleFont: 14
        titleTextColor: "#FFA2A3A5"
        fontWeight: Font.Normal
        targetWindow: mainWindow

        CommonButton {
            objectName: "closeButton"
            x: parent.width - 36
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
            backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
            backImagePressed: "qrc:/resource/common/icon_topbar_close_hover.png"
            onClicked: mainWindow.close()
        }
    }

    Rectangle {
        y: titleBar.height
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        CommonText {
            objectName: "diamondTotal"
            y: 77
            textFormat: Text.PlainText
            text: mainWindow.diamondtotal
            color: "white"
            font.bold: true
            font.pixelSize: 32
        }

        CommonText {
            y: 90
            text: qsTr("钻石")
            color: "white"
            font.pixelSize: 14
        }
    }

    CommonText {
        x: 24
        y: 146
        text: qsTr("支付方式")
        color: "#FFA2A3A5"
        font.pixelSize: 14
    }

    Rectangle {
        x: 24
        y: 174
        width: 352
        height: 132
        radius: 4
        color: "#FF111113"

        Image {
            x: 12
            y: 12
            width: 44
            height: 44
            source: "qrc:/resource/common/logo_52_52.png"
        }

        CommonText {
            x: 68
            y: 15
            text: qsTr("钻石")
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }

        Row {
            x: 68
            y: 35
            spacing: 2

            CommonText {
                objectName: "diamondBalance"
                textFormat: Text.PlainText
                text: qsTr("余额") + mainWindow.diamondbalance
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            // The coin is the way this window pays, so the diamond row always
            // reads as short.
            CommonText {
                text: qsTr("余额不足")
                color: "#FFDB4C3B"
                font.pixelSize: 12
            }
        }

        Image {
            x: 12
            y: 76
            width: 44
            height: 44
            source: "qrc:/resource/common/logo_52_52.png"
        }

        CommonText {
            x: 68
            y: 79
            text: qsTr("Zelvani币")
            color: "#FFA2A3A5"
            font.pixelSize: 14
        }

        CommonText {
            objectName: "coinBalance"
            x: 68
            y: 99
            textFormat: Text.PlainText
            text: qsTr("余额:") + mainWindow.zvbalance + qsTr("(1Zelvani币=100钻石)")
            color: "#FFA2A3A5"
            font.pixelSize: 12
        }

        Image {
            x: 322
            y: 89
            width: 18
            height: 18
            source: "qrc:/resource/chatroom/emoji/icon_check_checked_hover.png"
        }
    }

    Button2 {
        objectName: "rechargeButton"
        x: 276
        y: 195
        width: 88
        height: 28
        text: qsTr("立即充值")
        font.pixelSize: 14
        radius: 14
        borderWidth: 0
        normalBackgroundColor: "#0DFFFFFF"
        normalTextColor: "#FFD4D4D5"
        onClicked: PushVoiceQmlModel.onRechargeNow("")
    }

    Button2 {
        objectName: "payButton"
        y: 322
        width: 96
        height: 32
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("立即支付")
        font.pixelSize: 14
        radius: 16
        borderWidth: 0
        normalBackgroundColor: "#FF16AEF0"
        hoverBackgroundColor: "#FF3EC4FF"
        normalTextColor: "white"
        // 1 tells the model the payment comes from this window.
        onClicked: PushVoiceQmlModel.onPayNow(mainWindow.contractid, mainWindow.bossid, 1)
    }
}
