import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The sessions of one back-end. The model freezes the list while a row is
// pressed, so a drag detaches the row instead of scrolling the list.
ListView {
    id: list

    property var listmodel

    model: listmodel
    boundsBehavior: Flickable.StopAtBounds
    interactive: !(listmodel && listmodel.listFreeze)

    ScrollBar.vertical: CommonScrollBar {
        scrollWidth: 6
    }

    delegate: SessionListItem {
        width: list.width
        checked: list.listmodel.currentSessionId === sessionId
        onItemPressed: {
            list.cancelFlick()
            list.listmodel.onListFreeze(true)
            list.listmodel.onItemClicked(sessionId)
        }
        onItemReleased: list.listmodel.onListFreeze(false)
        onItemDraggd: list.listmodel.onDrag(sessionId)
    }
}
