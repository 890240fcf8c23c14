import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// Room settings: how users take a microphone. A click asks the model for its
// mode; the boxes show the model's mode, not their own toggling.
Rectangle {
    id: root

    width: 520
    height: 555
    color: "#292A2F"

    ButtonGroup {
        id: modes
    }

    Column {
        x: 28
        y: 25

        CommonText {
            text: qsTr("房间设置")
            color: "#A2A3A5"
            font.pixelSize: 14
            font.weight: Font.Medium
        }

        Repeater {
            model: [
                { value: 1, text: qsTr("普通模式"), note: qsTr("（用户申请上麦后，需房主同意后可上麦）"), gap: 10 },
                { value: 2, text: qsTr("自由上麦模式"), note: qsTr("（用户上麦无需房主同意，房主可调整用户上麦顺序）"), gap: 6 }
            ]

            Column {
                Item {
                    width: 1
                    height: modelData.gap
                }

                Row {
                    CommonCheckBox {
                        objectName: "speakType" + modelData.value
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.text
                        ButtonGroup.group: modes
                        // Clicks ask the model; the box follows what it answers.
                        checkable: false
                        focusPolicy: Qt.NoFocus
                        checked: speakTypeModel.speakType === modelData.value
                        onClicked: speakTypeModel.speakType = modelData.value
                    }

                    CommonText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.note
                        color: "#747578"
                        font.pixelSize: 14
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }
}
