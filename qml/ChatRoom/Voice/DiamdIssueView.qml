import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// The held talents' diamond prices, sent to the boss together. Shown and
// hidden, never recreated; the model closes it once the prices are sent.
BaseWindow {
    id: mainWindow

    function showAndActive() {
        show()
        requestActivate()
    }

    width: 400
    height: 445
    color: "#FF292A2F"
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint

    Connections {
        target: PushVoiceQmlModel
        function onSigClosePriceSendInterface() {
            mainWindow.hide()
        }
        function onSigShowDispatcher(showview) {
            if (!showview)
                mainWindow.hide()
        }
    }

    TitleBar {
        id: titleBar

        width: parent.width
        height: 44
        title: qsTr("填写点单价格")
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
            onClicked: mainWindow.hide()
        }
    }

    Rectangle {
        y: titleBar.height
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    Flickable {
        id: scroller

        y: 45
        width: parent.width
        height: mainWindow.height - 69 - y
        clip: true
        contentWidth: width
        contentHeight: area.height
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            width: 6
            policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            contentItem: Rectangle {
                implicitWidth: 6
                radius: 3
                color: "#1AFFFFFF"
            }
        }

        Item {
            id: area

            x: 24
            width: 352
            height: 328

            PlainText {
                y: 16
                text: qsTr("确认带走大神")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            ListView {
                objectName: "priceList"

                y: 45
                width: parent.width
                height: 283
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: FillPriceModel

                delegate: DiamdUser {
                    objectName: "priceRow_" + index

                    proAvaUrl: model.avaUrl
                    proNickName: model.nickName
                    proHvlNo: model.hvlNo
                    proUid: model.uid
                    proNeedPay: model.canEditPrice
                    proPrice: model.price
                }
            }
        }
    }

    TextButton {
        objectName: "sendPriceButton"

        x: 152
        y: 389
        width: 96
        height: 32
        textStr: qsTr("发送点单")
        recRadius: 16
        borderWidth: 0
        backColorNormal: "#FF16AEF0"
        backColorHover: "#FF3EC4FF"
        textColorNormal: "white"
        onClicked: PushVoiceQmlModel.onSendOrderPrice()
    }

    Rectangle {
        y: mainWindow.height - 2
        width: parent.width
        height: 2
        color: "#33111113"
    }
}
