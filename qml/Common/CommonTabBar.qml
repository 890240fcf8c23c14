import QtQuick 2.12
import QtQuick.Controls 2.12

// A row of text tabs, one per entry of `buttonNames`, the current one
// underlined. The bar is as large as its row (nothing for no names).
Row {
    id: root

    property var buttonNames: []
    property int horizontalSpacing: 5
    property int verticalSpacing: 8
    property int currentIndex: 0
    property int textFont: 16

    spacing: horizontalSpacing

    ButtonGroup {
        id: group
    }

    Repeater {
        model: root.buttonNames

        AbstractButton {
            id: entry

            checkable: true
            checked: index === root.currentIndex
            hoverEnabled: true
            ButtonGroup.group: group
            onClicked: root.currentIndex = index

            contentItem: Column {
                spacing: root.verticalSpacing

                CommonText {
                    text: modelData
                    color: entry.checked || entry.hovered ? "#FF16AEF0" : "#FFA2A3A5"
                    font.weight: Font.Medium
                    font.pixelSize: root.textFont
                }

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 16
                    height: 4
                    radius: 2
                    color: entry.checked ? "#FF16AEF0" : "transparent"
                }
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
