import QtQuick 2.12
import "../../Common"

// One session row: avatar, nickname, last message, time, unread count and the
// stick-top and do-not-disturb marks. Reads the session list model's roles.
// A press, a drag of 10 px or more (reported once per press) and the release
// are reported to the list.
Rectangle {
    id: root

    property bool checked: false
    property string sessionId: model.SessionId

    signal itemPressed()
    signal itemReleased(string sessionId)
    signal itemDraggd(string sessionId)

    height: 88
    color: checked || pointer.containsMouse ? "#85202129" : "transparent"

    Row {
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        anchors.topMargin: 20
        anchors.bottomMargin: 20

        AnimationAvaItem {
            width: 44
            height: 44
            anchors.verticalCenter: parent.verticalCenter
            avaImageSource: model.AvaUrl
        }

        Item {
            width: 12
            height: 1
        }

        Column {
            width: 152
            height: 48

            PlainText {
                objectName: "nickName"
                width: 160
                height: 22
                font.pixelSize: 16
                color: "#E8E8E9"
                elide: Text.ElideRight
                text: model.NickName
            }

            PlainText {
                objectName: "lastMsg"
                width: 160
                height: 20
                font.pixelSize: 14
                color: "#A2A3A5"
                elide: Text.ElideRight
                text: model.LastMsg
            }
        }

        Item {
            width: 42
            height: 1
        }

        PlainText {
            objectName: "timeStamp"
            font.pixelSize: 14
            color: "#A2A3A5"
            verticalAlignment: Text.AlignTop
            text: model.TimeStamp
        }
    }

    Rectangle {
        x: 32
        width: parent.width - 32
        height: 1
        anchors.bottom: parent.bottom
        color: "#1AFFFFFF"
    }

    UnreadBubble {
        objectName: "unreadBubble"
        anchors.right: parent.right
        anchors.rightMargin: 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 21
        number: model.UnreadNum
        visible: model.UnreadNum > 0 && !model.NoDisTurb
    }

    Image {
        objectName: "muteIcon"
        width: 12
        height: 12
        anchors.right: parent.right
        anchors.rightMargin: 48
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        visible: model.NoDisTurb
        source: "qrc:/resource/im/icon_im_slince.png"
    }

    // A muted session only hints that something is unread.
    Rectangle {
        objectName: "mutedDot"
        width: 8
        height: 8
        radius: 4
        anchors.right: parent.right
        anchors.rightMargin: 32
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 27
        color: "#F35542"
        visible: model.NoDisTurb && model.UnreadNum > 0
    }

    Image {
        objectName: "topMark"
        width: 10
        height: 10
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.top: parent.top
        anchors.topMargin: 4
        visible: model.IsTop
        source: "qrc:/resource/im/stick_top.png"
    }

    MouseArea {
        id: pointer

        property point pressPoint
        property bool dragging: false

        function finish() {
            dragging = false
            root.itemReleased(model.SessionId)
        }

        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            pressPoint = Qt.point(mouse.x, mouse.y)
            dragging = false
            root.itemPressed()
        }
        onPositionChanged: {
            if (pressed && !dragging
                    && (Math.abs(mouse.x - pressPoint.x) >= 10 || Math.abs(mouse.y - pressPoint.y) >= 10)) {
                dragging = true
                root.itemDraggd(model.SessionId)
            }
        }
        onReleased: finish()
        // A press taken away (the window lost the pointer) ends like a release,
        // so the list does not stay frozen.
        onCanceled: finish()
    }
}
