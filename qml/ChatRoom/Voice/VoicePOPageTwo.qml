import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The voice order while it is pushed: the countdown, pushing to more talents,
// holding talents from the seats or the list of those who took the order,
// their prices, and ending the dispatch. Holds, prices and payment are the
// model's state; the page mirrors them and reports each action.
Item {
    id: root

    // The boss's payment state of the current order: "2" paid.
    property string proPayStatus: "0"
    property int protakentalentCount: PushVoiceQmlModel.taknTalentCount

    readonly property bool canPushMore: PushVoiceQmlModel.pushmoretiming <= 0

    // Prices can be filled in while talents are held and the boss has not
    // paid; once paid, only a new held count opens them again.
    onProtakentalentCountChanged: fillPriceButton.enabled = protakentalentCount > 0 && proPayStatus !== "2"
    onProPayStatusChanged: {
        if (proPayStatus === "2")
            fillPriceButton.enabled = false
    }

    Connections {
        target: PushVoiceQmlModel
        function onSigShowReason() {
            reasonView.showAndActive()
        }
        function onSigContractStatusChanged(vpayStatus) {
            root.proPayStatus = vpayStatus
        }
        function onSigQmlStopOrderSuccess() {
            fillPriceButton.enabled = false
            root.proPayStatus = "0"
        }
    }

    Flickable {
        id: scroller
        objectName: "pushScroll"

        width: parent.width
        height: parent.height - actionBar.height
        clip: true
        contentWidth: width
        contentHeight: content.height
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

            width: root.width

            Image {
                width: 400
                height: 164
                source: "qrc:/resource/chatroom/order/voicePushingBk.png"

                Text {
                    objectName: "countdown"

                    y: 36
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: PushVoiceQmlModel.timetiming
                    color: "#FFE8E8E9"
                    font.pixelSize: 32
                    font.family: "DIN Alternate Bold"
                }

                PlainText {
                    objectName: "godNumber"

                    y: 75
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: PushVoiceQmlModel.godnumber
                    color: "#CCFFFFFF"
                    font.pixelSize: 12
                }

                TextButton {
                    objectName: "pushMoreButton"

                    y: 104
                    width: 155
                    height: 29
                    anchors.horizontalCenter: parent.horizontalCenter
                    enabled: root.canPushMore
                    textStr: root.canPushMore ? qsTr("推送给更多大神")
                                              : qsTr("推送给更多大神(") + PushVoiceQmlModel.pushmoretiming + ")"
                    textFont: 12
                    fontWeight: Font.Normal
                    verticalTextPadding: 11
                    recRadius: 14
                    borderColorNormal: "#CCFFFFFF"
                    borderColorDisable: "#80FFFFFF"
                    textColorNormal: "#CCFFFFFF"
                    textColorDisable: "#80FFFFFF"
                    onClicked: PushVoiceQmlModel.pushOrder()
                }
            }

            PlainText {
                x: 24
                text: qsTr("选择暂留大神")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            Grid {
                objectName: "seatGrid"

                columns: 4
                rows: 2
                columnSpacing: 12
                rowSpacing: 12
                leftPadding: 24
                rightPadding: 24
                topPadding: 6
                bottomPadding: 12

                Repeater {
                    model: VoiceSeatModel

                    delegate: VoiceSeatTakenAva {
                        objectName: "seat_" + index

                        proUid: model.uid
                        proava: model.seatAvatar
                        pronick: model.seatNick
                        protaken: model.taken
                        proHvlNo: model.seatHvlNo
                        onClicked: PushVoiceQmlModel.saveTakenRecord(pAva, pNick, pHvlNo, pUid, pTaken)
                    }
                }
            }

            PlainText {
                x: 24
                text: qsTr("当前暂留大神")
                color: "#FFA2A3A5"
                font.pixelSize: 12
            }

            ListView {
                objectName: "takenList"

                x: 24
                width: root.width - 48
                height: 200
                spacing: 0
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: VoiceTakenListModel
                ScrollBar.vertical: CommonScrollBar { objectName: "takenScrollBar" }

                delegate: VoiceTakenUser {
                    objectName: "taken_" + index

                    proAvaUrl: model.avaUrl
                    proNickName: model.nickName
                    proHvlNo: model.hvlNo
                    proUid: model.uid
                    proTaken: model.taken
                    proIsZvGod: model.bigGod
                    proCanEditPrice: model.canEditPrice
                    proUserIsOnSeat: model.userIsOnSeat
                    statusAbnormal: model.godStatus
                    isAbnormal: model.isAbnormal
                }
            }
        }
    }

    Item {
        id: actionBar
        objectName: "actionBar"

        y: parent.height - height
        width: 400
        height: 69

        Row {
            anchors.centerIn: parent

            TextButton {
                id: fillPriceButton
                objectName: "fillPriceButton"

                width: 123
                height: 32
                enabled: false
                visible: enabled
                textStr: qsTr("填写点单价格")
                recRadius: 16
                borderWidth: 0
                backColorNormal: "#FF16AEF0"
                backColorHover: "#FF3EC4FF"
                backColorDisable: "#FF46474B"
                textColorNormal: "white"
                textColorDisable: "#FF747578"
                onClicked: priceView.showAndActive()
            }

            TextButton {
                id: sendOrderButton
                objectName: "sendOrderButton"

                width: 96
                height: 32
                visible: !fillPriceButton.visible
                         && (PushVoiceQmlModel.zvCoinpayIdenty > 0 || PushVoiceQmlModel.curCatebigGod === 1)
                         && gameOrderBillModel.showSendOrder
                textStr: qsTr("发送订单")
                recRadius: 16
                borderWidth: 0
                backColorNormal: "#16AEF0"
                textColorNormal: "#FFD4D4D5"
                onClicked: gameOrderBillModel.sendOrder()
            }

            // The gap after whichever of the two shows.
            Item {
                width: 12
                height: 32
                visible: fillPriceButton.visible || sendOrderButton.visible
            }

            TextButton {
                objectName: "stopOrderButton"

                width: 76
                height: 32
                textStr: qsTr("结束派单")
                recRadius: 16
                borderColorNormal: "#FF747578"
                borderColorHorver: "#FFD4D4D5"
                textColorNormal: "#FFD4D4D5"
                onClicked: PushVoiceQmlModel.stopOrder()
            }
        }
    }

    VoiceOrderReasonView {
        id: reasonView
        objectName: "reasonView"
    }

    DiamdIssueView {
        id: priceView
        objectName: "priceView"
    }
}
