import QtQuick 2.12
import QtQuick.Controls 2.12

// An on/off switch drawn as a pill with a sliding knob. It does not make
// itself checkable: its user decides how it toggles.
AbstractButton {
    id: control

    property bool checkState: checked

    implicitWidth: 32
    implicitHeight: 16
    hoverEnabled: true

    background: Rectangle {
        radius: control.width / 2
        color: control.checkState ? "#16AEF0" : "#747578"

        Rectangle {
            objectName: "knob"
            y: 1
            x: control.checkState ? parent.width - width - 1 : 1
            width: control.height - 2
            height: width
            radius: width / 2

            Behavior on x {
                NumberAnimation { duration: 50 }
            }
        }
    }

    // Takes no buttons: it only shows the pointing hand over the whole button.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
