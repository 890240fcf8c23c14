import QtQuick 2.12

// One colour of the palette: a click makes its pen colour (`colorEnd`) the
// pen's; the thickness stays.
Rectangle {
    id: root

    property int colorIndex: 0
    property string colorBegin: ""
    property string colorEnd: ""
    property bool checked: colorIndex === palette.currentColorIndex

    width: 26
    height: 26
    radius: width / 2
    color: "transparent"
    border.width: 1
    border.color: checked ? "#FF111111" : "transparent"

    Rectangle {
        anchors.centerIn: parent
        width: 24
        height: 24
        radius: 12
        border.width: 1
        border.color: root.checked ? "#0DFFFFFF" : "white"
        gradient: Gradient {
            GradientStop { position: 0; color: root.colorBegin }
            GradientStop { position: 1; color: root.colorEnd }
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            palette.currentColorIndex = root.colorIndex
            palette.currentColor = root.colorEnd
        }
    }
}
