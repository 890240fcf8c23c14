import QtQuick 2.12
import "../../../Common"

// Shown by a song list without songs: the way to the library.
Column {
    id: root

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 120
        source: "qrc:/resource/chatroom/roomSetting/empty.png"
    }

    Item {
        width: 1
        height: 6
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("暂无歌曲，快去曲库添加一些吧")
        color: "#A2A3A5"
        font.pixelSize: 14
    }

    Item {
        width: 1
        height: 18
    }

    TextButton {
        objectName: "toLibrary"
        anchors.horizontalCenter: parent.horizontalCenter
        textStr: qsTr("前往曲库")
        textColorNormal: "#A2A3A5"
        textColorHover: "#FFFFFF"
        backColorNormal: "transparent"
        backColorHover: "#FF16AEF0"
        borderWidth: 1
        borderColorNormal: "#A2A3A5"
        borderColorHorver: "#FF16AEF0"
        recRadius: 20
        horizonTextPadding: 40
        verticalTextPadding: 12
        onClicked: playPage.skip()
    }
}
