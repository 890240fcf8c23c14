import QtQuick 2.12
import "../../Common"
import "../LeftArea/Intimate"
import ".."

// The owner of a personal room picks its play mode. The intimate mode (9)
// first explains itself; any other new mode is switched to at once.
AutoCloseBWindow {
    id: root

    property var modes: RoomToolBarQmlModel.personalModes
    property int curMode: RoomToolBarQmlModel.curPersonalMode
    property int curIndex: RoomToolBarQmlModel.selectedIdx

    readonly property int intimateMode: 9

    function confirm() {
        var mode = RoomToolBarQmlModel.selectedMode
        if (mode !== curMode) {
            if (mode === intimateMode)
                introduce.show()
            else
                RoomToolBarQmlModel.switchRoomMode(mode)
        }
        close()
    }

    width: 400
    height: 275
    windowTitle: RoomToolBarQmlModel.modeWndtitle
    cuttingLineVisible: true

    // Opening starts on the room's own mode.
    onVisibleChanged: {
        if (visible)
            RoomToolBarQmlModel.selectedMode = RoomToolBarQmlModel.curPersonalMode
    }

    IntimateModeIntroduce {
        id: introduce
        objectName: "intimateModeIntroduce"
    }

    client: Item {
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 85 - root.titleBarHeight
            spacing: 32

            Repeater {
                model: root.modes

                Column {
                    spacing: 4

                    Item {
                        width: 52
                        height: 52

                        RadiusImage {
                            anchors.fill: parent
                            radius: 26
                            url: modelData.icon
                        }

                        Image {
                            objectName: "selectedMark"
                            anchors.fill: parent
                            visible: RoomToolBarQmlModel.selectedMode === modelData.type
                            source: "qrc:/resource/chatroom/blindate/select.png"
                        }

                        MouseArea {
                            objectName: "modeIcon"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                RoomToolBarQmlModel.selectedMode = modelData.type
                                RoomToolBarQmlModel.selectedIdx = index
                            }
                        }
                    }

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.title
                        textFormat: Text.PlainText
                        color: "#D4D4D5"
                        font.pixelSize: 12
                    }
                }
            }
        }

        Text {
            objectName: "modeDesc"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 178 - root.titleBarHeight
            text: root.modes && root.modes[root.curIndex] ? root.modes[root.curIndex].desc : ""
            textFormat: Text.PlainText
            color: "#747578"
            font.pixelSize: 12
        }

        Button2 {
            objectName: "confirmButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: 68
            height: 32
            radius: 16
            borderWidth: 0
            normalBackgroundColor: "#16AEF0"
            font.pixelSize: 14
            text: qsTr("确定")
            onClicked: root.confirm()
        }
    }
}
