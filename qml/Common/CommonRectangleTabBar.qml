import QtQuick 2.12
import QtQuick.Controls 2.12

// A rounded segmented tab bar with one equal segment per entry of `names`.
Rectangle {
    id: root

    property var names: []
    property int currentIndex: 0

    width: 288
    height: 32
    radius: 16
    color: "transparent"
    border.width: 1
    border.color: "#33FFFFFF"

    ButtonGroup {
        id: group
    }

    Row {
        Repeater {
            id: segments
            model: root.names

            TabRectangleButton {
                width: root.width / segments.count
                height: root.height
                buttonText: modelData
                btnindex: index
                checked: btnindex === root.currentIndex
                ButtonGroup.group: group
                onClicked: root.currentIndex = btnindex
            }
        }
    }
}
