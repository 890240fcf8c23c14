import QtQuick 2.12
import QtQuick.Controls 2.12

// A thin slider, vertical unless told otherwise: a grey track filled in the
// accent colour from its bottom (vertical) or left (horizontal) end, and a
// white round handle.
Slider {
    id: control

    property bool isVertical: true
    property bool handleVisible: true
    property color checkedColor: "#16AEF0"

    implicitWidth: 12
    implicitHeight: 102
    padding: 0
    orientation: isVertical ? Qt.Vertical : Qt.Horizontal

    background: Rectangle {
        x: control.isVertical ? (control.width - width) / 2 : 0
        y: control.isVertical ? 0 : (control.height - height) / 2
        width: control.isVertical ? 4 : control.width
        height: control.isVertical ? control.height : 4
        radius: 3
        color: "#747578"

        Rectangle {
            objectName: "filled"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: control.isVertical ? parent.width : control.visualPosition * parent.width
            height: control.isVertical ? (1 - control.visualPosition) * parent.height : parent.height
            radius: 3
            color: control.checkedColor
        }
    }

    handle: Rectangle {
        x: control.isVertical ? 0 : control.visualPosition * (control.width - width)
        y: control.isVertical ? control.visualPosition * (control.height - height) : 0
        width: 12
        height: 12
        radius: 6
        visible: control.handleVisible

        // Takes no buttons: it only shows the pointing hand over the handle.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: Qt.PointingHandCursor
        }
    }
}
