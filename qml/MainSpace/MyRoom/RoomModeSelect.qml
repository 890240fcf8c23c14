import QtQuick 2.12
import "../../Common"

// The room-mode chooser for a new room: one picture per template, the chosen
// one marked; "确定" creates the room with it.
ClassAWindow {
    id: root

    // The chosen template: the first until the user picks another.
    property int curId: 0
    property var iconList: []
    property var nameList: []
    property var templets: []

    function resetChoice() {
        curId = templets && templets.length > 0 ? templets[0] : 0
    }

    width: 400
    height: 241
    windowTitle: qsTr("选择房间模式")

    onTempletsChanged: resetChoice()
    Component.onCompleted: resetChoice()

    client: Item {
        Row {
            objectName: "modes"
            // 69 from the window's top, under the title row.
            y: 69 - root.titleBarHeight
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 48

            Repeater {
                model: root.templets

                Column {
                    objectName: "mode" + index
                    spacing: 8

                    Item {
                        width: 64
                        height: 64

                        CommonImage {
                            anchors.fill: parent
                            cacheSource: root.iconList[index] ? root.iconList[index] : ""
                        }

                        Image {
                            objectName: "selectedMark"
                            anchors.fill: parent
                            visible: modelData === root.curId
                            source: "qrc:/resource/chatroom/blindate/select.png"
                        }

                        MouseArea {
                            objectName: "modeArea"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.curId = modelData
                        }
                    }

                    PlainText {
                        width: 64
                        horizontalAlignment: Text.AlignHCenter
                        text: root.nameList[index] ? root.nameList[index] : ""
                        color: "#D4D4D5"
                        font.pixelSize: 14
                    }
                }
            }
        }

        Button2 {
            objectName: "confirmButton"
            width: 120
            height: 32
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            text: qsTr("确定")
            font.pixelSize: 14
            radius: 16
            borderWidth: 0
            normalTextColor: "white"
            normalBackgroundColor: "#16AEF0"
            disabledBackgroundColor: "#A2A3A5"
            onClicked: {
                myRoomQmlModel.createChatroom(root.curId)
                root.close()
            }
        }
    }
}
