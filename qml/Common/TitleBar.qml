import QtQuick 2.12

// The title row of panels and windows. A left-button drag anywhere on it that
// no child takes moves `targetWindow`: a top-level window on the screen, a
// panel inside its parent (where the panel's own clamping applies).
Rectangle {
    id: root

    property string title: ""
    property int titleFont: 16
    property int titleLeftMargin: 16
    property string titleTextColor: "white"
    property string bkColor: "#FF292A2F"
    property var targetWindow: null
    property var fontWeight: Font.Bold

    width: parent ? parent.width : 0
    height: 40
    color: bkColor

    // Declared first, so the children users add lie above it and keep their clicks.
    MouseArea {
        id: dragArea

        // Global pointer position minus the target's position at the press.
        property point delta

        anchors.fill: parent
        acceptedButtons: Qt.LeftButton

        onPressed: {
            if (!root.targetWindow)
                return
            var pointer = mapToGlobal(mouse.x, mouse.y)
            delta = Qt.point(pointer.x - root.targetWindow.x, pointer.y - root.targetWindow.y)
        }
        onPositionChanged: {
            if (!root.targetWindow)
                return
            var pointer = mapToGlobal(mouse.x, mouse.y)
            root.targetWindow.x = pointer.x - delta.x
            root.targetWindow.y = pointer.y - delta.y
        }
    }

    CommonText {
        anchors.left: parent.left
        anchors.leftMargin: root.titleLeftMargin
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        color: root.titleTextColor
        font.family: "Alibaba PuHuiTi M"
        font.pixelSize: root.titleFont
        font.weight: root.fontWeight
    }
}
