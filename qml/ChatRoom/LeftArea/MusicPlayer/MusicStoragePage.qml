import QtQuick 2.12
import "../../../Common"

// The music library: its hot songs, and a search over it.
Rectangle {
    id: root

    property bool searchVisible: false

    signal back()

    function search(text) {
        MusicLogicHandler.requestSearchMusic(text)
        searchVisible = true
    }

    width: 400
    height: 539
    color: "#292A2F"

    CommonButton {
        objectName: "backButton"
        x: 24
        y: 12
        width: 24
        height: 24
        backImageNormal: "qrc:/resource/chatroom/MusicPlayer/icon_back.png"
        onClicked: root.back()
    }

    Text {
        y: 11
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("音乐曲库")
        color: "#E6FFFFFF"
        font.pixelSize: 20
    }

    Column {
        y: 50
        width: parent.width
        spacing: 10

        SearchBar {
            objectName: "searchBar"
            anchors.horizontalCenter: parent.horizontalCenter
            proWidth: 352
            proHeight: 36
            emptyDesc: qsTr("请输入歌名、歌手名、专辑名称搜索歌曲")
            onSearch: root.search(text)
            onClearSearch: root.searchVisible = false
        }

        MusicStorageList {
            objectName: "hotList"
            width: parent.width
            height: 412
            visible: !root.searchVisible
        }
    }

    MusicSearchList {
        id: results
        objectName: "results"

        anchors.fill: parent
        anchors.topMargin: 116
        visible: root.searchVisible
    }

    Image {
        id: noResultPicture
        objectName: "noResult"

        y: 150
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 120
        visible: root.searchVisible && results.count === 0
        source: "qrc:/resource/chatroom/roomSetting/empty.png"
    }

    Text {
        objectName: "noResultText"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: noResultPicture.bottom
        anchors.bottomMargin: -26
        visible: noResultPicture.visible
        text: qsTr("暂无搜索结果")
        color: "#A2A3A5"
        font.pixelSize: 14
    }
}
