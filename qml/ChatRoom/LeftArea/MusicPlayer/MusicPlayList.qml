import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Common"

// The room's play list, and hot songs to add under it while it was empty when
// the player opened.
Flickable {
    id: root

    property var listModel
    property int count: listModel ? listModel.count : 0
    property bool empty: count === 0
    // Decided each time the player opens, so adding a song does not move the
    // list under the pointer.
    property bool hotShown: empty

    width: 400
    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds

    Connections {
        target: playerWindow
        function onVisibleChanged() {
            if (playerWindow.visible)
                root.hotShown = root.empty
        }
    }

    Column {
        id: column

        width: 400

        Item {
            width: 400
            height: emptyView.height + 30
            visible: root.empty

            Empty {
                id: emptyView
                objectName: "empty"
                y: 30
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }

        SubList {
            objectName: "songs"
            titleVisible: false
            model: root.listModel
        }

        SubList {
            objectName: "hot"
            visible: root.hotShown && count > 0
            title: qsTr("热门推荐")
            icon: "qrc:/resource/chatroom/MusicPlayer/icon_hot.png"
            model: MusicLogicHandler.playHotList
            isStorage: true
        }

        Item {
            width: 1
            height: control.visible ? 126 : 0
        }
    }

    ScrollBar.vertical: CommonScrollBar {}
}
