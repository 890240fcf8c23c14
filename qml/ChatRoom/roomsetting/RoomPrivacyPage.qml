import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// Room settings: who sees the personal room. A click asks the model for its
// mode; the boxes show the model's mode (`privacyModel`), not their own
// toggling. Chosen friends are picked in ChooseVisibleFriend.
Rectangle {
    id: root

    width: 520
    height: 555
    color: "#292A2F"

    ButtonGroup {
        id: modes
    }

    CommonText {
        x: 28
        y: 24
        text: qsTr("个人房间可见状态")
        color: "#A2A3A5"
        font.pixelSize: 14
    }

    Column {
        x: 28
        y: 54
        spacing: 8

        Repeater {
            model: [
                { value: 1, text: qsTr("公开"), note: qsTr("（所有人可见）") },
                { value: 2, text: qsTr("好友可见"), note: qsTr("（与我互相关注的好友可见）") },
                { value: 3, text: qsTr("部分好友可见"), note: qsTr("（选中的好友可见）") }
            ]

            Item {
                width: 464
                height: box.height

                CommonCheckBox {
                    id: box
                    objectName: "privacy" + modelData.value
                    text: modelData.text
                    ButtonGroup.group: modes
                    checkable: false
                    focusPolicy: Qt.NoFocus
                    checked: roomPrivacyModel.privacyModel === modelData.value

                    MouseArea {
                        objectName: "privacyArea" + modelData.value
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: roomPrivacyModel.setRoomPrivacyMode(modelData.value)
                    }
                }

                CommonText {
                    anchors.left: box.right
                    anchors.verticalCenter: box.verticalCenter
                    text: modelData.note
                    color: "#747578"
                    font.pixelSize: 14
                }

                TextButton {
                    objectName: "chooseFriends"
                    anchors.left: box.right
                    anchors.leftMargin: 148
                    anchors.verticalCenter: box.verticalCenter
                    visible: modelData.value === 3 && box.checked
                    horizonTextPadding: 0
                    verticalTextPadding: 0
                    borderWidth: 0
                    fontWeight: Font.Normal
                    textFont: 14
                    textColorNormal: "#16AEF0"
                    textStr: roomPrivacyModel.selectFriendCount + qsTr("位好友可见 >")
                    onClicked: picker.showAndActive()
                }
            }
        }
    }

    ChooseVisibleFriend {
        id: picker
        objectName: "picker"
    }
}
