import QtQuick 2.12

// One pen thickness of the palette: the item's size less 2. It takes no
// clicks while the eraser is chosen.
Rectangle {
    id: root

    property int thickIndex: 0
    property bool checked: thickIndex === palette.currentThickIndex

    width: 26
    height: 26
    radius: width / 2
    color: "transparent"
    border.width: 1
    border.color: checked ? "#FF111111" : "transparent"

    Rectangle {
        anchors.centerIn: parent
        width: root.width - 2
        height: root.height - 2
        radius: width / 2
        color: "black"
        border.width: 1
        border.color: root.checked ? "#0DFFFFFF" : "white"
    }

    MouseArea {
        anchors.fill: parent
        enabled: !palette.eraserChecked
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            palette.currentThickIndex = root.thickIndex
            palette.currentThick = root.width - 2
        }
    }
}
