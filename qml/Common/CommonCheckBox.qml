import QtQuick 2.12
import QtQuick.Controls 2.12

// A round check box with its label (`text`) at the right.
CheckBox {
    id: control

    spacing: 8
    topPadding: 0
    rightPadding: 0
    bottomPadding: 0

    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: 14
        height: 14
        radius: 7
        color: control.checked ? "white" : "transparent"
        border.width: control.checked ? 4 : 1
        border.color: control.checked ? "#16AEF0" : "#E8E8E9"
    }

    contentItem: CommonText {
        leftPadding: control.indicator.width / 2 + control.spacing
        text: control.text
        color: "#E8E8E9"
        font.weight: Font.Medium
        font.pixelSize: 14
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
