import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Common"

// The liked songs, or the way to the library while there are none.
Item {
    id: root

    property var listModel
    property int count: listModel ? listModel.count : 0
    property bool empty: count === 0

    clip: true

    ListView {
        objectName: "list"
        anchors.fill: parent
        clip: true
        visible: !root.empty
        model: root.listModel
        delegate: MusicListItem {
            song: model
            rowIndex: index
            likeVisible: false
        }
        footer: Item {
            width: 1
            height: control.visible ? 126 : 0
        }
        ScrollBar.vertical: CommonScrollBar {}
    }

    Empty {
        objectName: "empty"
        y: 30
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.empty
    }
}
