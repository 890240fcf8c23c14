import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Common"

// Plays all songs of the shown list while nothing plays; while playing it
// steps through the play modes.
Button {
    id: root

    // Icon and text per state: nothing playing, then play modes 0 to 2.
    readonly property var looks: [
        { "icon": "qrc:/resource/chatroom/MusicPlayer/icon_play_all.png",
          "hover": "qrc:/resource/chatroom/MusicPlayer/icon_play_all_hovered.png", "text": qsTr("播放全部") },
        { "icon": "qrc:/resource/chatroom/MusicPlayer/icon_sequential.png",
          "hover": "qrc:/resource/chatroom/MusicPlayer/icon_sequential_hovered.png", "text": qsTr("顺序播放") },
        { "icon": "qrc:/resource/chatroom/MusicPlayer/icon_single.png",
          "hover": "qrc:/resource/chatroom/MusicPlayer/icon_single_hovered.png", "text": qsTr("单曲循环") },
        { "icon": "qrc:/resource/chatroom/MusicPlayer/icon_random.png",
          "hover": "qrc:/resource/chatroom/MusicPlayer/icon_random_hovered.png", "text": qsTr("随机播放") }
    ]
    readonly property var look: looks[MusicLogicHandler.playing
                                      ? 1 + Math.max(0, Math.min(2, MusicLogicHandler.playMode)) : 0]

    implicitWidth: 94
    implicitHeight: 28
    leftInset: 4
    padding: 0
    leftPadding: 4
    hoverEnabled: true

    onReleased: {
        if (MusicLogicHandler.playing)
            MusicLogicHandler.switchPlayMode()
        else
            MusicLogicHandler.playAll(swipe.currentIndex === 0)
    }

    background: Rectangle {
        radius: 14
        color: "#1AFFFFFF"
    }

    contentItem: Row {
        spacing: 2

        Image {
            objectName: "icon"
            width: 24
            height: 24
            anchors.verticalCenter: parent.verticalCenter
            source: root.hovered ? root.look.hover : root.look.icon
        }

        Text {
            objectName: "text"
            anchors.verticalCenter: parent.verticalCenter
            text: root.look.text
            color: root.hovered ? "#FF16AEF0" : "#E6FFFFFF"
            font.pixelSize: 14
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
