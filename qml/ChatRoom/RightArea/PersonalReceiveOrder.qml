import QtQuick 2.12
import QtQuick.Window 2.12
import "../../Common"

// Reminds the talent of a new order, to accept or refuse before the
// countdown runs out.
BaseWindow {
    id: root

    // Seconds left to answer.
    property int proRemainTime: 0

    // Shows the reminder with a fresh countdown of the model's time.
    function timerStart() {
        proRemainTime = personalRoomOrderListModel.gTime
        acceptButton.enabled = true
        show()
        if (!countdown.running)
            countdown.start()
    }

    // mm:ss of the seconds (hours are dropped); empty for a negative time.
    function sec_to_time(s) {
        if (s <= -1)
            return ""
        var minutes = Math.floor(s / 60) % 60
        var seconds = s % 60
        return (minutes < 10 ? "0" : "") + minutes + ":" + (seconds < 10 ? "0" : "") + seconds
    }

    function tick() {
        // Never below 0: a time of 0 or 1 ends on the first tick.
        if (proRemainTime > 0)
            proRemainTime -= 1
        if (proRemainTime > 0) {
            acceptButton.textStr = qsTr("接单") + sec_to_time(proRemainTime)
            return
        }
        countdown.stop()
        acceptButton.enabled = false
        acceptButton.textStr = qsTr("接单")
    }

    flags: Qt.FramelessWindowHint | Qt.Window
    color: "#FF292A2F"
    width: 400
    height: 214

    Timer {
        id: countdown
        objectName: "countdown"
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: true
        onTriggered: root.tick()
    }

    Column {
        width: parent.width

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 22
            text: qsTr("接单提醒")
            color: "#FFD4D4D5"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 16
        }

        Item { width: 1; height: 24 }

        Rectangle {
            x: 24
            width: 352
            height: 64
            radius: 2
            color: "#FF111113"

            AnimationAvaItem {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                avaImageSource: personalRoomOrderListModel.gAvatar
            }

            Column {
                x: 64
                anchors.verticalCenter: parent.verticalCenter

                PlainText {
                    objectName: "customerName"
                    width: Math.min(implicitWidth, 151)
                    elide: Text.ElideRight
                    text: personalRoomOrderListModel.gNick
                    color: "#FFE8E8E9"
                    font.pixelSize: 14
                }

                CommonText {
                    text: qsTr("已下") + personalRoomOrderListModel.gCount + qsTr("单")
                    color: "#80FFFFFF"
                    font.pixelSize: 12
                }
            }

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                CommonText {
                    objectName: "diamonds"
                    text: personalRoomOrderListModel.gDiamond
                    color: "white"
                    font.pixelSize: 16
                }

                CommonText {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: 1
                    text: qsTr("钻石")
                    color: "#FFD4D4D5"
                    font.pixelSize: 14
                }
            }
        }

        Item { width: 1; height: 24 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            TextButton {
                id: acceptButton
                objectName: "acceptButton"
                autoFixdWidth: true
                fixdWidth: 122
                height: 32
                recRadius: 16
                borderWidth: 0
                textStr: qsTr("接单15:00")
                fontWeight: Font.Normal
                backColorNormal: "#FF16AEF0"
                backColorDisable: "#FF424449"
                textColorNormal: "white"
                textColorDisable: "#FF747578"
                onClicked: {
                    personalRoomOrderListModel.onReceiveOrder()
                    root.hide()
                }

                // The text button has no family of its own to set.
                Binding {
                    target: acceptButton.contentItem
                    property: "font.family"
                    value: "Alibaba PuHuiTi M"
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: Qt.PointingHandCursor
                }
            }

            TextButton {
                objectName: "refuseButton"
                autoFixdWidth: true
                fixdWidth: 76
                verticalTextPadding: 12
                recRadius: 16
                textStr: qsTr("拒绝")
                fontWeight: Font.Normal
                borderColorNormal: "#FF747578"
                textColorNormal: "#FFD4D4D5"
                onClicked: {
                    if (countdown.running)
                        personalRoomOrderListModel.onRefuseOrder()
                    root.hide()
                }
            }
        }
    }
}
