import QtQuick 2.12
import QtQuick.Controls 2.12

// A text tab underlined while checked. Users set the label through `buttonText`.
TabButton {
    id: control

    property alias buttonText: label

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + 8
    hoverEnabled: true

    background: Item {}
    contentItem: Item {}

    CommonText {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        color: control.checked || control.hovered ? "#FF16AEF0" : "#FFA2A3A5"
        font.weight: Font.Medium
        font.pixelSize: 16
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: label.bottom
        anchors.topMargin: 5
        width: 16
        height: 4
        radius: 2
        color: "#FF16AEF0"
        visible: control.checked
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
