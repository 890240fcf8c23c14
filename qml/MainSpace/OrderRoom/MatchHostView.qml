import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// The dispatch type chooser: game or voice dispatch, then matching starts.
// It stays open until the model reports that matching started; the choice
// stays between openings.
Window {
    id: root

    function showAndActive() {
        show()
        requestActivate()
    }

    width: 400
    height: 308
    flags: Qt.Window | Qt.FramelessWindowHint
    modality: Qt.WindowModal
    color: "#FF292A2F"

    TitleBar {
        id: titleBar
        height: 45
        title: qsTr("请选择派单类型")
        titleFont: 14
        titleTextColor: "#FFA2A3A5"
        fontWeight: Font.Normal
        targetWindow: root

        CommonButton {
            objectName: "closeButton"
            width: 28
            height: 28
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
            backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
            backImagePressed: "qrc:/resource/common/icon_topbar_close_hover.png"
            onClicked: root.close()
        }
    }

    Rectangle {
        y: titleBar.height
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    ButtonGroup {
        id: choices
        exclusive: true
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 76
        spacing: 51

        Repeater {
            model: [
                { name: "gameChoice", text: qsTr("游戏类"), picture: "qrc:/resource/main/dispatch_push_icon.png" },
                { name: "voiceChoice", text: qsTr("声优类"), picture: "qrc:/resource/main/voice_push_icon.png" }
            ]

            Column {
                spacing: 8

                AbstractButton {
                    objectName: modelData.name
                    width: 120
                    height: 100
                    checkable: true
                    checked: index === 0
                    ButtonGroup.group: choices
                    hoverEnabled: true

                    contentItem: Image {
                        source: modelData.picture
                        fillMode: Image.PreserveAspectFit

                        Image {
                            objectName: "checkedMark"
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            source: "qrc:/resource/main/icon_check_rec.png"
                            visible: parent.parent.checked
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: Qt.PointingHandCursor
                    }
                }

                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData.text
                    color: "#FFD4D4D5"
                    font.pixelSize: 14
                }
            }
        }
    }

    Button2 {
        objectName: "confirmButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: 138
        height: 32
        radius: 16
        borderWidth: 0
        text: qsTr("确定并匹配接待")
        font.pixelSize: 14
        normalTextColor: "white"
        normalBackgroundColor: "#FF16AEF0"
        hoverBackgroundColor: "#FF3EC4FF"
        onClicked: {
            var checked = choices.checkedButton
            if (checked)
                matchHostToOrder.tryMatch(checked.objectName === "voiceChoice" ? 2 : 1)
        }
    }
}
