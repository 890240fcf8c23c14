import QtQuick 2.12
import QtQuick.Controls 2.12
import "../Common"

// One entry of the navigation bar: its picture and name, highlighted while
// checked or hovered.
AbstractButton {
    id: control

    property string btnIconNormal
    property string btnIconCheked
    property string btnText

    width: 180
    height: 48
    checkable: true
    hoverEnabled: true
    padding: 0

    background: Rectangle {
        radius: 8
        color: control.checked || control.hovered ? "#0DFFFFFF" : "transparent"
    }

    contentItem: Item {
        Row {
            x: 15
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            CommonImage {
                objectName: "navIcon"
                width: 28
                height: 28
                anchors.verticalCenter: parent.verticalCenter
                cacheSource: control.checked ? control.btnIconCheked : control.btnIconNormal
            }

            CommonText {
                objectName: "navText"
                anchors.verticalCenter: parent.verticalCenter
                text: control.btnText
                font.pixelSize: 16
                color: control.checked ? "#16AEF0" : "#A2A3A5"
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
