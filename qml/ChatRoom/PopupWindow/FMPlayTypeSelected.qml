import QtQuick 2.12
import QtQuick.Controls 2.12

// The host of a radio room picks single- or double-host seating (shown in
// the room's tip pop-up, which stays modal until "确定").
Rectangle {
    id: root

    // The pending choice.
    property bool isDoubleFM: false

    width: 400
    height: 274
    color: "#292A2F"

    Text {
        x: 24
        y: 12
        text: qsTr("选择房间麦位模式")
        color: "#A2A3A5"
        font.pixelSize: 14
    }

    Rectangle {
        y: 44
        width: parent.width
        height: 1
        color: "white"
        opacity: 0.03
    }

    // The second choice sits 88 right of the first's label; the frame below
    // marks the chosen picture at the same places.
    Item {
        id: choices

        y: 84
        width: parent.width
        height: 64 + 10 + 20

        Repeater {
            model: [
                { double: false, picture: "qrc:/resource/chatroom/roomSetting/单主持模式.png", label: qsTr("单主持模式") },
                { double: true, picture: "qrc:/resource/chatroom/roomSetting/双主持模式.png", label: qsTr("双主持模式") }
            ]

            Column {
                x: modelData.double ? 247 : 90
                spacing: 10

                Image {
                    objectName: modelData.double ? "doubleChoice" : "singleChoice"
                    width: 64
                    height: 64
                    source: modelData.picture

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.isDoubleFM = modelData.double
                    }
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: modelData.label
                    color: root.isDoubleFM === modelData.double ? "#AAD4D4D5" : "#D4D4D5"
                    font.pixelSize: 14
                }
            }
        }
    }

    Image {
        objectName: "choiceFrame"
        x: root.isDoubleFM ? 247 : 90
        y: 84
        width: 64
        height: 64
        source: "qrc:/resource/chatroom/personRoom/select.png"
    }

    Button {
        objectName: "confirmButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: choices.y + choices.height + 40
        width: 68
        height: 32
        text: qsTr("确定")
        font.pixelSize: 16
        contentItem: Text {
            text: parent.text
            font: parent.font
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 16
            color: "#16AEF0"
        }
        // The tip pop-up is an ordinary tip again; the next choice starts
        // from single-host.
        onClicked: {
            popupLoader.modal = false
            popupLoader.closePolicy = Popup.CloseOnEscape | Popup.CloseOnPressOutside
            popupLoader.close()
            HvlChatroomQmlModel.selectFMModel(root.isDoubleFM)
            root.isDoubleFM = false
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: Qt.PointingHandCursor
        }
    }
}
