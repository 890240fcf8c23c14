import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "../../Common"
import ".."

// The lucky red packet: an amount of diamonds split at random into packets.
// Every edit goes to `sendRedPacket`, which checks the limits and says
// whether the packet may be sent; the window holds no rules of its own.
AutoCloseBWindow {
    id: root

    readonly property bool hasConfig: sendRedPacket.config.count > 0

    width: 400
    height: 544
    windowTitle: qsTr("拼手气红包")
    titleBarHeight: 45

    // Closing gives the flag back, which unloads the window.
    onClosed: sendRedPacket.visible = false
    Component.onCompleted: show()

    ButtonGroup {
        id: startTimeGroup
    }

    client: Item {
        width: 400
        height: 499

        Column {
            id: rows
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 20

            Rectangle {
                width: parent.width
                height: 40
                radius: 2
                color: "#FF333439"

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8

                    CommonText {
                        text: qsTr("总金额")
                        color: "white"
                        font.pixelSize: 14
                    }

                    TextField {
                        objectName: "diamondField"
                        Layout.fillWidth: true
                        padding: 0
                        horizontalAlignment: TextInput.AlignRight
                        color: "white"
                        placeholderTextColor: "#FF747578"
                        selectByMouse: true
                        font.pixelSize: 14
                        background: null
                        placeholderText: qsTr("最少输入1000")
                        maximumLength: 8
                        validator: RegExpValidator { regExp: /^[1-9][0-9]+$/ }
                        text: sendRedPacket.diamond
                        onTextChanged: sendRedPacket.diamond = text
                        onEditingFinished: sendRedPacket.onDiamondEditingFinished()
                    }

                    CommonText {
                        text: qsTr("钻")
                        color: "white"
                        font.pixelSize: 14
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 40
                radius: 2
                color: "#FF333439"

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8

                    CommonText {
                        text: qsTr("红包个数")
                        color: "white"
                        font.pixelSize: 14
                    }

                    TextField {
                        objectName: "countField"
                        Layout.fillWidth: true
                        padding: 0
                        horizontalAlignment: TextInput.AlignRight
                        color: "white"
                        placeholderTextColor: "#FF747578"
                        selectByMouse: true
                        font.pixelSize: 14
                        background: null
                        placeholderText: qsTr("最多输入100")
                        maximumLength: 3
                        validator: RegExpValidator { regExp: /^[1-9][0-9]+$/ }
                        text: sendRedPacket.count
                        onTextChanged: sendRedPacket.count = text
                        onEditingFinished: sendRedPacket.onCountEditingFinished()
                    }

                    CommonText {
                        text: qsTr("个")
                        color: "white"
                        font.pixelSize: 14
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 40
                radius: 2
                color: "#FF333439"

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8

                    CommonText {
                        text: qsTr("祝福语")
                        color: "white"
                        font.pixelSize: 14
                    }

                    TextField {
                        objectName: "titleField"
                        Layout.fillWidth: true
                        padding: 0
                        horizontalAlignment: TextInput.AlignRight
                        color: "white"
                        placeholderTextColor: "#FF747578"
                        selectByMouse: true
                        font.pixelSize: 14
                        background: null
                        placeholderText: sendRedPacket.defalutTitle
                        maximumLength: 15
                        text: sendRedPacket.title
                        onTextChanged: sendRedPacket.title = text
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 40
                radius: 2
                color: "#FF333439"

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8

                    CommonText {
                        text: qsTr("金额≥100000，发送全服公告")
                        color: "white"
                        font.pixelSize: 14
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    ImageButton {
                        objectName: "worldSwitch"
                        checkable: true
                        normalImage: "qrc:/resource/checkbox/switch_off.png"
                        checkedNomalImage: "qrc:/resource/checkbox/switch_on.png"
                        disabledImage: "qrc:/resource/checkbox/switch_off_disable.png"
                        enabled: sendRedPacket.canWorld
                        checked: sendRedPacket.isWorld
                        onCheckedChanged: sendRedPacket.isWorld = checked
                    }
                }
            }

            Rectangle {
                objectName: "conditions"
                width: parent.width
                height: root.hasConfig ? 120 : 68
                radius: 2
                color: "#FF333439"

                Column {
                    x: 12
                    y: 10
                    width: parent.width - 24
                    spacing: 8

                    CommonText {
                        text: qsTr("抢红包条件")
                        color: "#FFA2A3A5"
                        font.pixelSize: 14
                    }

                    RowLayout {
                        width: parent.width
                        height: 18
                        spacing: 0

                        PlainText {
                            objectName: "followHost"
                            text: qsTr("关注主持：") + sendRedPacket.hostName
                            color: "white"
                            font.pixelSize: 14
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        ImageButton {
                            objectName: "followCheck"
                            checkable: true
                            normalImage: "qrc:/resource/checkbox/r18_uncheck.png"
                            checkedNomalImage: "qrc:/resource/checkbox/r18_check.png"
                            enabled: sendRedPacket.canFollow
                            opacity: enabled ? 1 : 0.2
                            checked: sendRedPacket.isFollow
                            onCheckedChanged: sendRedPacket.isFollow = checked
                        }
                    }

                    Rectangle {
                        objectName: "configLine"
                        width: parent.width
                        height: 1
                        color: "#0DFFFFFF"
                        visible: root.hasConfig
                    }

                    RowLayout {
                        objectName: "startTimeRow"
                        width: parent.width
                        spacing: 8
                        visible: root.hasConfig

                        CommonText {
                            text: qsTr("开抢时间")
                            color: "white"
                            font.pixelSize: 14
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        Repeater {
                            model: sendRedPacket.config

                            Button2 {
                                objectName: "startTime" + index
                                Layout.preferredHeight: 28
                                checkable: true
                                checked: model.select
                                leftPadding: 12
                                rightPadding: 12
                                radius: 2
                                borderWidth: 0
                                text: model.desc
                                font.pixelSize: 12
                                normalTextColor: "white"
                                normalBackgroundColor: "#0DFFFFFF"
                                checkedNormalBackgroundColor: "#CC16AEF0"
                                ButtonGroup.group: startTimeGroup
                                onCheckedChanged: sendRedPacket.config.setChecked(index, checked)
                            }
                        }
                    }
                }
            }
        }

        CommonText {
            id: note
            objectName: "note"
            anchors.horizontalCenter: parent.horizontalCenter
            y: rows.y + rows.height + (root.hasConfig ? 12 : 64)
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("30分钟内未被领完的红包将被退回到账户\n贵族钻石不能用于发红包")
            color: "#FF747578"
            font.pixelSize: 12
        }

        Rectangle {
            id: bottomLine
            objectName: "bottomLine"
            y: note.y + note.height + 12
            width: parent.width
            height: 1
            color: "#0DFFFFFF"
        }

        RowLayout {
            objectName: "bottomRow"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: bottomLine.bottom
            anchors.bottom: parent.bottom
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            spacing: 0

            Column {
                spacing: 6

                Row {
                    spacing: 4

                    CommonText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("钻石")
                        color: "white"
                        font.pixelSize: 12
                    }

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: "qrc:/resource/common/icon_dimond.png"
                    }

                    PlainText {
                        objectName: "normalDiamond"
                        anchors.verticalCenter: parent.verticalCenter
                        text: sendRedPacket.normalDiamond
                        color: "white"
                        font.family: "DIN Alternate Bold"
                        font.pixelSize: 14
                    }

                    Item {
                        objectName: "depositLink"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 38
                        height: 18

                        Image {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            source: "qrc:/resource/common/goto-arrow.png"
                        }

                        CommonText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("充值")
                            color: "#FF16AEF0"
                            font.pixelSize: 12
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: sendRedPacket.jumpDepositPage()
                        }
                    }
                }

                Row {
                    spacing: 4

                    CommonText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("贵族钻石")
                        color: "#FFA2A3A5"
                        font.pixelSize: 12
                    }

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: "qrc:/resource/common/icon_noble_dimond.png"
                    }

                    PlainText {
                        objectName: "nobleDiamond"
                        anchors.verticalCenter: parent.verticalCenter
                        text: sendRedPacket.nobleDiamond
                        color: "#FFA2A3A5"
                        font.family: "DIN Alternate Bold"
                        font.pixelSize: 14
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Button2 {
                objectName: "sendButton"
                Layout.preferredWidth: 70
                Layout.preferredHeight: 32
                radius: 16
                borderWidth: 0
                gradients: ["#FFFF4D4D", "#FFC23636"]
                text: qsTr("发红包")
                font.family: "Alibaba PuHuiTi M"
                font.pixelSize: 14
                normalTextColor: "white"
                enabled: sendRedPacket.canSend
                opacity: enabled ? 1 : 0.5
                onClicked: sendRedPacket.requestSendPacket()
            }
        }
    }
}
