import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// Why the host ends the dispatch. Shown and hidden, never recreated; after
// every confirmation it returns to its default choice.
BaseWindow {
    id: mainWindow

    // The model the reason goes to; the plain twin sets its own.
    property var orderModel: PushVoiceQmlModel

    property var reasonId: 3
    property int abandonId: -1
    property string abandonText

    function showAndActive() {
        show()
        requestActivate()
    }

    function resetChoice() {
        reasonId = 3
        abandonId = -1
        abandonText = ""
        for (var i = 0; i < abandonReasons.count; ++i)
            abandonReasons.itemAt(i).checked = false
        paidOption.checked = true
        abandonOption.checked = false
    }

    // Giving an order up needs one of its sub-reasons: without one nothing
    // is sent (no other reason in its place) and the window stays open on
    // the default choice.
    function confirm() {
        if (reasonId !== null && reasonId !== undefined) {
            if (reasonId !== 1) {
                orderModel.sendStopReason(reasonId, null, -1)
                mainWindow.hide()
            } else if (abandonId !== -1) {
                orderModel.sendStopReason(1, abandonText, abandonId)
                mainWindow.hide()
            }
        }
        resetChoice()
    }

    width: 400
    height: 378
    color: "#292A2F"
    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal

    TitleBar {
        id: titleBar

        width: parent.width
        height: 44
        title: qsTr("结束派单")
        titleFont: 14
        titleTextColor: "#FFA2A3A5"
        fontWeight: Font.Normal
        targetWindow: mainWindow
    }

    Rectangle {
        id: line

        y: titleBar.height
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    Flickable {
        id: scroller

        y: line.y + line.height
        width: parent.width
        height: confirmButton.y - y
        clip: true
        contentWidth: width
        contentHeight: content.height + 16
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

        Column {
            id: content

            x: 24
            topPadding: 16
            spacing: 16

            PlainText {
                text: qsTr("请选择结束派单原因")
                color: "#FFA2A3A5"
                font.pixelSize: 14
            }

            Column {
                spacing: 16

                CommonRadioButton {
                    id: paidOption
                    objectName: "reasonPaid"

                    width: 350
                    height: 20
                    qstrText: qsTr("用户已打赏下单")
                    checked: true
                    onClicked: mainWindow.reasonId = 3
                }

                CommonRadioButton {
                    objectName: "reasonOrdered"

                    width: 350
                    height: 20
                    qstrText: qsTr("用户已下单")
                    onClicked: mainWindow.reasonId = 2
                }

                CommonRadioButton {
                    id: abandonOption
                    objectName: "reasonAbandon"

                    width: 350
                    height: 20
                    qstrText: qsTr("弃单")
                    onClicked: mainWindow.reasonId = 1
                }
            }

            Column {
                objectName: "abandonReasons"

                x: 22
                visible: abandonOption.checked
                spacing: 8

                Repeater {
                    id: abandonReasons

                    model: AbabdonReasonModel

                    delegate: CommonRadioButton {
                        objectName: "abandonReason_" + index

                        width: 350
                        height: 20
                        qstrText: model.reason
                        onClicked: {
                            mainWindow.reasonId = 1
                            mainWindow.abandonId = model.reasonId
                            mainWindow.abandonText = model.reason
                        }
                    }
                }
            }
        }
    }

    TextButton {
        id: confirmButton
        objectName: "confirmButton"

        y: mainWindow.height - 24 - height
        width: 68
        height: 32
        anchors.horizontalCenter: parent.horizontalCenter
        textStr: qsTr("确定")
        recRadius: 16
        borderWidth: 0
        backColorNormal: "#FF16AEF0"
        backColorHover: "#FF3EC4FF"
        backColorDisable: "#FF46474B"
        textColorNormal: "white"
        textColorDisable: "#FF747578"
        onClicked: mainWindow.confirm()
    }
}
