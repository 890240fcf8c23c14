import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Common"

// The library's hot songs.
ListView {
    id: root

    clip: true
    model: MusicLogicHandler.libraryHotList
    boundsBehavior: Flickable.StopAtBounds

    header: Item {
        width: 400
        height: 44

        Image {
            x: 26
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            width: 16
            height: 16
            source: "qrc:/resource/chatroom/MusicPlayer/icon_hot.png"
        }

        PlainText {
            x: 48
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            text: qsTr("热门推荐")
            color: "#E6FFFFFF"
            font.pixelSize: 14
        }
    }

    delegate: MusicListItem {
        song: model
        rowIndex: index
        isStorage: true
    }

    footer: Item {
        width: 1
        height: control.visible ? 126 : 0
    }

    ScrollBar.vertical: CommonScrollBar {}
}
