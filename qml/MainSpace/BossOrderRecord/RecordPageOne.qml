import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// Page 1 of the buyer's order window: every past playmate, more on
// scrolling past the end.
Item {
    ListView {
        id: list
        objectName: "playmateRows"
        anchors.fill: parent
        clip: true
        spacing: 0
        model: playmateModel

        ScrollBar.vertical: CommonScrollBar {}

        onContentYChanged: {
            if (contentY > contentHeight - height)
                playmateModel.addMore()
        }

        delegate: PlaymateItem {
            objectName: "playmateRow" + index
            proHorizontal: true
            proIndex: index
            proAva: model.ava
            proName: model.nickname
            proIcon: model.icon
            proUid: model.uid
            proOnline: model.online
            proContent: model.content
            proOrderid: model.orderid
        }
    }
}
