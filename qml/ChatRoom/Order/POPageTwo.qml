import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The order while it is pushed: the countdown, pushing to more talents,
// holding talents from the seats or the list of those who took the order,
// sending the order and ending the dispatch. Holds and payment are the
// model's state; the page mirrors them and reports each action.
Item {
    id: root

    readonly property bool canPushMore: PushOrderQmlModel.pushmoretiming <= 0

    Connections {
        target: PushOrderQmlModel
        function onSigShowReason() {
            reasonView.showAndActive()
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
                    text: PushOrderQmlModel.timetiming
                    color: "#FFE8E8E9"
                    font.pixelSize: 32
                    font.family: "DIN Alternate Bold"
                }

                PlainText {
                    objectName: "godNumber"

                    y: 75
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: PushOrderQmlModel.godnumber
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
                                              : qsTr("推送给更多大神(") + PushOrderQmlModel.pushmoretiming + ")"
                    textFont: 12
                    fontWeight: Font.Normal
                    verticalTextPadding: 11
                    recRadius: 14
                    borderColorNormal: "#CCFFFFFF"
                    borderColorDisable: "#80FFFFFF"
                    textColorNormal: "#CCFFFFFF"
                    textColorDisable: "#80FFFFFF"
                    onClicked: PushOrderQmlModel.pushOrder()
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
                    model: OrderSeatModel

                    delegate: SeatTakenAva {
                        objectName: "seat_" + index

                        proUid: model.uid
                        proava: model.seatAvatar
                        pronick: model.seatNick
                        protaken: model.taken
                        proHvlNo: model.seatHvlNo
                        onClicked: PushOrderQmlModel.saveTakenRecord(pAva, pNick, pHvlNo, pUid, pTaken)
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
                model: TakenListModel
                ScrollBar.vertical: CommonScrollBar { objectName: "takenScrollBar" }

                delegate: TakenUser {
                    objectName: "taken_" + index

                    proAvaUrl: model.avaUrl
                    proNickName: model.nickName
                    proHvlNo: model.hvlNo
                    proUid: model.uid
                    proTaken: model.taken
                    proUserIsOnSeat: model.userIsOnSeat
                    isAbnormal: model.isAbnormal
                }
            }
        }
    }

    Rectangle {
        id: actionBar
        objectName: "actionBar"

        y: parent.height - height
        width: 400
        height: 69
        color: "transparent"

        Row {
            anchors.centerIn: parent
            spacing: 4

            TextButton {
                objectName: "sendOrderButton"

                width: 96
                height: 32
                visible: gameOrderBillModel.showSendOrder
                textStr: qsTr("发送订单")
                recRadius: 16
                borderWidth: 0
                backColorNormal: "#16AEF0"
                textColorNormal: "#FFD4D4D5"
                onClicked: gameOrderBillModel.sendOrder()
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
                onClicked: PushOrderQmlModel.stopOrder()
            }
        }
    }

    OrderReasonView {
        id: reasonView
        objectName: "reasonView"
    }
}
