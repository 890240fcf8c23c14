import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The voice party's tags: one tab per tag, the first checked at start; a
// click asks the model for that tag's rooms.
Rectangle {
    id: root

    height: 40
    color: "#111113"

    ButtonGroup {
        id: group
        exclusive: true
    }

    Row {
        height: parent.height
        spacing: 32

        Repeater {
            model: partyTags

            delegate: CommonTabButton {
                objectName: "tag" + index
                anchors.bottom: parent.bottom
                width: implicitWidth
                checkable: true
                checked: index === 0
                ButtonGroup.group: group
                buttonText.text: model.tagName
                onClicked: partyTags.tabClicked(model.tagId, index)
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#0CFFFFFF"
    }
}
