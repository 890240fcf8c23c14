import QtQuick 2.12

// A whole number from -12 to 12 with minus and plus buttons.
Rectangle {
    id: root

    property var number: 0

    readonly property int minimum: -12
    readonly property int maximum: 12

    width: 127
    height: 34
    color: "#FF333439"
    radius: 2

    ImageButton {
        id: minus
        objectName: "minus"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        enabled: root.number > root.minimum
        normalImage: "qrc:/resource/common/subtract_normal.png"
        hoverImage: "qrc:/resource/common/subtract_hover.png"
        disabledImage: "qrc:/resource/common/subtract_disable.png"
        onReleased: root.number = Number(root.number) - 1
    }

    Rectangle {
        anchors.centerIn: parent
        width: 47
        height: 32
        color: "#FF292A2F"

        Text {
            objectName: "number"
            anchors.centerIn: parent
            text: root.number
            color: "white"
            font.weight: Font.Medium
            font.pixelSize: 14
        }
    }

    ImageButton {
        id: plus
        objectName: "plus"
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        enabled: root.number < root.maximum
        normalImage: "qrc:/resource/common/plus_normal.png"
        hoverImage: "qrc:/resource/common/plus_hover.png"
        disabledImage: "qrc:/resource/common/plus_diasble.png"
        onReleased: root.number = Number(root.number) + 1
    }
}
