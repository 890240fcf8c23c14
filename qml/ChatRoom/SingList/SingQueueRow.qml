import QtQuick 2.12
import "../../Common"

// One singer waiting in the queue: place, avatar, name and badge, the song
// line, who ordered it and, for the owner, stage or move, and remove. The
// queue window does what the signals ask.
MouseArea {
    id: root

    property bool owner: false
    property int rowIndex: 0
    property string uid: ""
    property string name: ""
    property string avartar: ""
    property string seatIcon: ""
    property string tagUrl: ""
    property bool isSing: false
    property string playDesc: ""
    property string songName: ""
    property string songId: ""
    property string bossUid: ""
    property string bossAvatar: ""
    readonly property bool noList: playDesc === "暂无歌单"
    readonly property bool hovered: containsMouse || firstButton.hovered || removeButton.hovered

    signal openView()
    signal openBoss()
    signal stage()
    signal move()
    signal remove()

    width: 400
    height: 64
    hoverEnabled: true
    cursorShape: noList ? Qt.ForbiddenCursor : Qt.PointingHandCursor
    // A row without a play list has nothing to open.
    onClicked: {
        if (!noList)
            openView()
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: root.hovered ? "#0DFFFFFF" : "#00FFFFFF"
    }

    CommonText {
        objectName: "place"
        x: 16
        y: 21
        width: 16
        height: 19
        text: root.rowIndex + 1
        color: "#FF9F9F9F"
        font.pixelSize: 16
    }

    SingerAvatar {
        x: 40
        y: 10
        size: 44
        labelX: 20
        avatar: root.avartar
        seatIcon: root.seatIcon
    }

    Row {
        x: 96
        y: 12
        spacing: 4

        PlainText {
            objectName: "name"
            width: Math.min(implicitWidth, 110)
            elide: Text.ElideRight
            text: root.name
            color: "#FFE8E8E9"
            font.pixelSize: 14
        }

        DiamondLevelTag {
            y: 3
            height: 14
            url: root.tagUrl
        }
    }

    Image {
        x: 92
        y: 38
        width: 14
        height: 14
        source: root.isSing ? "qrc:/resource/chatroom/micOrder/icon_micorder_music.png"
                            : "qrc:/resource/chatroom/micOrder/icon_music_violet.png"
    }

    Row {
        x: 110
        y: 35
        spacing: 4

        PlainText {
            objectName: "songLine"
            width: Math.min(implicitWidth, root.isSing ? (root.owner ? 200 : 216) : 150)
            elide: Text.ElideRight
            text: root.isSing ? qsTr("歌单： ") + (root.noList ? qsTr("暂无") : root.playDesc)
                              : qsTr("点歌： ") + (root.songName === "" ? qsTr("暂无") : root.songName)
            color: root.isSing ? "#80FFFFFF" : "#FF16AEF0"
            font.pixelSize: 12
        }

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            visible: root.isSing && !root.noList
            source: "qrc:/resource/main/icon_navigation_return_nor.png"
        }
    }

    BossAvatar {
        objectName: "boss"
        x: root.owner ? 280 : 338
        y: 14
        visible: !root.isSing && root.bossUid !== singOrderModel.loginUid
        avatar: root.bossAvatar
        onClicked: root.openBoss()
    }

    CommonText {
        objectName: "myOrder"
        x: root.owner ? 280 : 338
        y: 23
        visible: !root.isSing && root.bossUid === singOrderModel.loginUid
        text: qsTr("我的点歌")
        color: "#FF16AEF0"
        font.pixelSize: 12
    }

    // The first in line goes on stage; anyone later can be moved up.
    CommonButton {
        id: firstButton
        objectName: root.rowIndex === 0 ? "stageButton" : "moveButton"

        x: 328
        y: 18
        width: 28
        height: 28
        visible: root.owner
        backImageNormal: root.rowIndex === 0 ? "qrc:/resource/chatroom/micOrder/icon_micorder_singing.png"
                                             : "qrc:/resource/chatroom/micOrder/icon_micorder_top.png"
        backImageHover: root.rowIndex === 0 ? "qrc:/resource/chatroom/micOrder/icon_micorder_singing_Hover.png"
                                            : "qrc:/resource/chatroom/micOrder/icon_micorder_top_Hover.png"
        onClicked: {
            if (root.rowIndex === 0)
                root.stage()
            else
                root.move()
        }

        CommonToolTip {
            btnName: firstButton
            text: root.rowIndex === 0 ? qsTr("上麦") : qsTr("插队")
        }
    }

    CommonButton {
        id: removeButton
        objectName: "removeButton"

        x: 360
        y: 18
        width: 28
        height: 28
        visible: root.owner
        backImageNormal: "qrc:/resource/chatroom/micOrder/icon_micorder_delete.png"
        backImageHover: "qrc:/resource/chatroom/micOrder/icon_micorder_delete_Hover.png"
        onClicked: root.remove()

        CommonToolTip {
            btnName: removeButton
            text: qsTr("移除")
        }
    }
}
