import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Common"

// The library's search results.
Flickable {
    id: root

    property int count: block.count

    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column

        width: 400

        SubList {
            id: block
            objectName: "block"
            titleVisible: false
            model: MusicLogicHandler.searchList
            isStorage: true
        }

        Item {
            width: 1
            height: control.visible ? 126 : 0
        }
    }

    ScrollBar.vertical: CommonScrollBar {}
}
