import QtQuick 2.12
import QtQuick.Controls 2.12

// A square check box without a label that shows a tick while checked.
CheckBox {
    id: control

    implicitWidth: 14
    implicitHeight: 14
    padding: 0
    spacing: 0

    indicator: Rectangle {
        width: 14
        height: 14
        radius: 2
        color: control.checked ? "#16AEF0" : "transparent"
        border.width: control.checked ? 0 : 1
        border.color: "#747578"

        Image {
            anchors.centerIn: parent
            width: 14
            height: 14
            source: "qrc:/resource/common/checkbox_checked.png"
            visible: control.checked
        }
    }

    contentItem: Item {}

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
