import QtQuick 2.12
import "../../Common"
import ".."

// A host edits the two-character name of their own guard group. The guard
// logic checks and applies the name; the dialog stays open after asking.
AutoCloseBWindow {
    id: root

    property int contentLeftMargin: 24

    width: 400
    height: 169
    windowTitle: qsTr("选择守护勋章")
    titleBarHeight: 44

    // Each opening starts from the name in use.
    onVisibleChanged: {
        if (visible)
            nameInput.text = guardLogicHandler.guardTagList.customName
    }

    client: Item {
        width: 400
        height: 125

        Row {
            id: nameRow
            x: root.contentLeftMargin
            y: 16
            width: parent.width - 2 * root.contentLeftMargin
            spacing: 8

            CommonText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("守护团名称")
                color: "#FFE8E8E9"
                font.pixelSize: 16
            }

            Rectangle {
                objectName: "nameField"
                anchors.verticalCenter: parent.verticalCenter
                width: 180
                height: 34
                radius: 2
                color: "#FF333439"
                border.width: 1
                border.color: nameInput.activeFocus ? "#FF16AEF0" : "transparent"

                TextInput {
                    id: nameInput
                    objectName: "nameInput"
                    anchors.left: parent.left
                    anchors.right: leftCount.left
                    anchors.leftMargin: 12
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    maximumLength: 2
                    color: "#FFD4D4D5"
                    font.pixelSize: 14
                    selectByMouse: true
                    clip: true
                }

                CommonText {
                    id: leftCount
                    objectName: "leftCount"
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: 2 - nameInput.length
                    color: "#FF747578"
                    font.pixelSize: 14
                }
            }

            Button2 {
                objectName: "confirmButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 76
                height: 32
                radius: 16
                borderWidth: 0
                text: qsTr("确定")
                font.pixelSize: 14
                normalTextColor: "white"
                normalBackgroundColor: "#FF16AEF0"
                disabledTextColor: "#FF747578"
                disabledBackgroundColor: "#FF424449"
                enabled: nameInput.text !== "" && nameInput.text !== guardLogicHandler.guardTagList.customName
                onClicked: guardLogicHandler.guardTagList.requestCustomMineTag(nameInput.text)
            }
        }

        CommonText {
            objectName: "hint"
            x: 24
            y: nameRow.y + nameRow.height + 16
            width: parent.width - 48
            wrapMode: Text.WrapAnywhere
            text: qsTr("自定义的守护团名称将展示在主播专属守护勋章中，仅支持自定义2个字。守护团名称每个月仅能修改1次")
            color: "#FF747578"
            font.pixelSize: 12
        }
    }
}
