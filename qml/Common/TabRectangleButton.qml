import QtQuick 2.12
import QtQuick.Controls 2.12

// One segment of a rounded segmented tab bar.
TabButton {
    id: control

    property string buttonText: ""
    property int btnindex: 0
    property var type: 0

    checkable: true
    hoverEnabled: true

    background: Rectangle {
        radius: 16
        color: control.checked ? "#33FFFFFF" : "transparent"
    }

    contentItem: CommonText {
        text: control.buttonText
        color: control.checked || control.hovered ? "#E6FFFFFF" : "#99FFFFFF"
        font.weight: Font.Medium
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
