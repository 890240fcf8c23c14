import QtQuick 2.12
import "../../../Common"

// The drawer's pen: six colours, the eraser, five thicknesses and the clear
// button, on a panel that slides out beside the whiteboard. The pen state
// lives here: the drawer's strokes and the received ones both read it.
MouseArea {
    id: palette

    property int currentColorIndex: 5
    property int currentThickIndex: 0
    property string currentColor: "#000000"
    property int currentThick: 4
    property bool eraserChecked: currentColorIndex === -1
    property bool isOpen: !switchButton.checked

    signal clear()

    function reset() {
        currentColorIndex = 5
        currentColor = "#000000"
        currentThickIndex = 0
        currentThick = 4
    }

    width: 99
    height: 298
    hoverEnabled: true

    CommonButton {
        id: switchButton
        objectName: "paletteSwitch"
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 58
        checkable: true
        backImageNormal: "qrc:/resource/chatroom/game/guess/arrow_open.png"
        backImageHover: "qrc:/resource/chatroom/game/guess/arrow_open.png"
        backImageNormalChecked: "qrc:/resource/chatroom/game/guess/arrow_close.png"
    }

    SpecialRectangle {
        x: 12
        width: 87
        height: 298
        color: "#D9CDE3FF"
        radiuses: [16, 0, 16, 0]

        Image {
            x: 13
            y: 13
            width: 26
            height: 26
            source: "qrc:/resource/chatroom/game/guess/icon_color.png"
        }

        Image {
            anchors.right: parent.right
            anchors.rightMargin: 13
            y: 13
            width: 26
            height: 26
            source: "qrc:/resource/chatroom/game/guess/icon_pen.png"
        }

        Column {
            x: 12
            y: 50
            spacing: 16

            Repeater {
                model: [
                    { begin: "#FF8080", end: "#FF0000" },
                    { begin: "#FFCA7F", end: "#FF9808" },
                    { begin: "#FFEE80", end: "#FFDD00" },
                    { begin: "#80FFB8", end: "#1DD36D" },
                    { begin: "#7ED8FF", end: "#7FBCFF" },
                    { begin: "#303030", end: "#000000" }
                ]

                ColorItem {
                    objectName: "color" + index
                    colorIndex: index
                    colorBegin: modelData.begin
                    colorEnd: modelData.end
                }
            }
        }

        Column {
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 61
            spacing: 15

            Repeater {
                model: [6, 12, 16, 20, 26]

                ThicknessItem {
                    objectName: "thickness" + index
                    anchors.horizontalCenter: parent.horizontalCenter
                    thickIndex: index
                    width: modelData
                    height: modelData
                }
            }

            EraserItem {
                objectName: "eraser"
                anchors.horizontalCenter: parent.horizontalCenter
            }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 26
                height: 26

                Image {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    source: "qrc:/resource/chatroom/game/guess/icon_clear.png"
                }

                // A mouse area, not a control: a control's own `palette` would hide the id.
                MouseArea {
                    objectName: "clearButton"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: palette.clear()
                }
            }
        }
    }
}
