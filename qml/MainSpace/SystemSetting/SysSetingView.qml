import QtQuick 2.12
import "../../Common"

// The system settings page: notification switches, the recording folder,
// what the window's close button does, the version and the web site.
Item {
    id: root

    readonly property real spaceMargin: height / 30
    // The service's web site, shown as the link's text.
    property string siteAddress: "https://www.quorvel.example"

    component SectionTitle: CommonText {
        color: "#FF747578"
        font.family: "Alibaba PuHuiTi M"
        font.pixelSize: 14
    }

    // A picture switch and its label; a click asks the model to toggle it.
    component Switch: Row {
        id: switchRow

        property alias label: labelText.text
        property bool checked: false

        signal toggled()

        spacing: 3

        CommonButton {
            objectName: "button"
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            backImageNormal: switchRow.checked ? "qrc:/resource/common/checkbox_checked.png"
                                               : "qrc:/resource/common/checkbok_normal.png"
            backImageHover: backImageNormal
            backImageNormalChecked: backImageNormal
            onClicked: switchRow.toggled()
        }

        CommonText {
            id: labelText
            anchors.verticalCenter: parent.verticalCenter
            color: "#FFE8E8E9"
            font.pixelSize: 14
        }
    }

    component Choice: Row {
        id: choiceRow

        property alias label: choiceText.text
        property bool chosen: false

        signal chose()

        spacing: 8

        CommonButton {
            objectName: "button"
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            backImageNormal: choiceRow.chosen ? "qrc:/resource/common/radio_checked.png"
                                              : "qrc:/resource/common/radio_normal.png"
            backImageHover: backImageNormal
            backImageNormalChecked: backImageNormal
            onClicked: choiceRow.chose()
        }

        CommonText {
            id: choiceText
            anchors.verticalCenter: parent.verticalCenter
            color: "#FFE8E8E9"
            font.pixelSize: 14
        }
    }

    component Line: Rectangle {
        width: root.width - 64
        height: 1
        color: "#0DFFFFFF"
    }

    component Gap: Item {
        width: 1
    }

    Column {
        x: 32
        y: 32
        width: parent.width - 64

        CommonText {
            text: qsTr("系统设置")
            color: "#FFE8E8E9"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 22
        }

        Gap { height: 13 }
        Line {}
        Gap { height: root.spaceMargin }

        SectionTitle { text: qsTr("消息通知") }
        Gap { height: 13 }
        Switch {
            objectName: "msgSwitch"
            label: qsTr("消息弹窗提示")
            checked: sysSettingModel.msgCheck
            onToggled: sysSettingModel.msgNotifyChecked()
        }
        Gap { height: root.spaceMargin }

        SectionTitle { text: qsTr("派单中心") }
        Gap { height: 13 }
        Switch {
            objectName: "orderSwitch"
            label: qsTr("接受派单信息推送")
            checked: sysSettingModel.orderCheck
            onToggled: sysSettingModel.orderNotifyChecked()
        }
        Gap { height: 12 }
        Switch {
            objectName: "voiceOrderSwitch"
            label: qsTr("声优派单信息推送")
            checked: sysSettingModel.voiceOrderCheck
            onToggled: sysSettingModel.voiceOrderNotifyChecked()
        }
        Gap { height: 12 }
        Switch {
            objectName: "orderVoiceSwitch"
            label: qsTr("派单中心提示音")
            checked: sysSettingModel.orderVoiceCheck
            onToggled: sysSettingModel.orderVoiceNotifyChecked()
        }
        Gap { height: root.spaceMargin }

        SectionTitle { text: qsTr("提示音效") }
        Gap { height: 13 }
        Switch {
            objectName: "voiceSwitch"
            label: qsTr("新消息提示音")
            checked: sysSettingModel.voiceCheck
            onToggled: sysSettingModel.voiceEffectChecked()
        }
        Gap { height: root.spaceMargin }

        Item {
            width: parent.width
            height: pathBox.y + pathBox.height

            SectionTitle {
                id: pathTitle
                text: qsTr("录制路径")
            }

            Rectangle {
                id: pathBox
                y: pathTitle.height + 9
                width: 337
                height: 34
                radius: 2
                color: "#FF333439"

                PlainText {
                    objectName: "recordPath"
                    x: 12
                    y: 7
                    width: parent.width - 24
                    elide: Text.ElideMiddle
                    text: sysSettingModel.recordPath
                    color: "#FFE8E8E9"
                    font.pixelSize: 14
                }
            }

            RadiusBlueButton {
                objectName: "changePathButton"
                x: pathTitle.width + 293
                y: pathTitle.height + 12
                textStr: qsTr("更换路径")
                backColorNormal: "#FF16AEF0"
                borderWidth: 0
                recRadius: 16
                onClicked: sysSettingModel.changeRecordPath()
            }
        }
        Gap { height: root.spaceMargin }

        Item {
            width: parent.width
            height: exitChoice.y + exitChoice.height

            SectionTitle {
                id: closeTitle
                text: qsTr("点击关闭按钮")
            }

            Choice {
                objectName: "trayChoice"
                y: closeTitle.height + 13
                label: qsTr("最小化到托盘，不退出程序")
                chosen: sysSettingModel.closeOpt === 1
                onChose: sysSettingModel.closeOption(1)
            }

            Choice {
                id: exitChoice
                objectName: "exitChoice"
                y: closeTitle.height + 39
                label: qsTr("退出程序")
                chosen: sysSettingModel.closeOpt === 2
                onChose: sysSettingModel.closeOption(2)
            }
        }
        Gap { height: root.spaceMargin }

        Line {}
        Gap { height: root.spaceMargin }

        Row {
            spacing: 16

            PlainText {
                objectName: "version"
                anchors.verticalCenter: parent.verticalCenter
                text: sysSettingModel.curVersion
                color: "#FFE8E8E9"
                font.family: "Alibaba PuHuiTi M"
                font.pixelSize: 14
            }

            RadiusBlueButton {
                objectName: "updateButton"
                anchors.verticalCenter: parent.verticalCenter
                textStr: qsTr("检查更新")
                recRadius: 16
                backColorNormal: "#FF111113"
                backColorHover: "#FF111113"
                borderWidth: 1
                borderColorNormal: "white"
                borderColorHorver: "#FF16AEF0"
                textColorNormal: "white"
                textColorHover: "#FF16AEF0"
                onClicked: sysSettingModel.checkVersionUpdate()
            }
        }
        Gap { height: root.spaceMargin }

        Item {
            width: parent.width
            height: siteLabel.height

            CommonText {
                id: siteLabel
                text: qsTr("Quorvel语音官网：")
                color: "#FFE8E8E9"
                font.pixelSize: 14
            }

            Text {
                objectName: "siteLink"
                x: Math.max(97, siteLabel.width)
                textFormat: Text.RichText
                text: "<a style=\"color:#FF3EC4FF; text-decoration:none\" href=\"" + root.siteAddress + "\">"
                      + root.siteAddress + "</a>"
                color: "#FF3EC4FF"
                linkColor: "#FF3EC4FF"
                font.family: "Alibaba PuHuiTi M"
                font.pixelSize: 14

                MouseArea {
                    objectName: "siteArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: sysSettingModel.linkRezirezAzesite()
                }
            }
        }
    }
}
