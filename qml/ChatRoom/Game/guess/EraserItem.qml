import QtQuick 2.12

// The palette's eraser: paints white (the board's colour) 16 px wide.
Item {
    id: root

    property int colorIndex: -1
    property bool checked: colorIndex === palette.currentColorIndex

    width: 28
    height: 28

    Rectangle {
        anchors.centerIn: parent
        width: 26
        height: 26
        radius: 13
        color: root.checked ? "#FFA6C7F1" : "transparent"
    }

    Image {
        anchors.centerIn: parent
        width: 22
        height: 22
        source: "qrc:/resource/chatroom/game/guess/icon_eraser.png"
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            palette.currentColorIndex = root.colorIndex
            palette.currentColor = "#FFFFFF"
            palette.currentThickIndex = 2
            palette.currentThick = 16
        }
    }
}
