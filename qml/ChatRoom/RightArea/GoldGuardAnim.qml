import QtQuick 2.12
import "qrc:/qml/Common"

// The gold-guard effect's overlay: the guard's avatar and name rise in, and
// the description fades in below; after a pause both fade out. It runs once
// from its creation.
Item {
    id: root

    property string desc
    property string avatar
    property string nickname
    property real contentScale: height / 812
    property int backgroundPadding: 24
    property real infoStartY: height / 3
    property real infoY: height / 2.6

    TextMetrics {
        id: nameMetrics
        font.pixelSize: 16
        text: root.nickname
    }

    Item {
        id: info
        objectName: "info"

        width: Math.max(avatarRing.width, namePill.width)
        height: avatarRing.height + namePill.height / 2
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.infoY
        opacity: 0
        scale: root.contentScale
        transformOrigin: Item.Top

        Rectangle {
            id: avatarRing
            width: 92
            height: 92
            radius: 46
            anchors.horizontalCenter: parent.horizontalCenter
            color: "transparent"
            border.color: "white"
            border.width: 2

            AnimationAvaItem {
                anchors.fill: parent
                anchors.margins: 2
                avaImageSource: root.avatar
            }
        }

        // A pill: the gold frame behind one line of white text.
        BorderImage {
            id: namePill
            objectName: "namePill"

            width: Math.min(nameMetrics.advanceWidth + 2 * root.backgroundPadding, 144)
            anchors.horizontalCenter: avatarRing.horizontalCenter
            anchors.verticalCenter: avatarRing.bottom
            height: namePillText.implicitHeight + 10
            source: "qrc:/resource/chatroom/effect/gold_guard_desc_bk.png"
            border.left: 24
            border.right: 24
            border.top: 5
            border.bottom: 5

            Text {
                id: namePillText
                anchors.fill: parent
                anchors.leftMargin: root.backgroundPadding
                anchors.rightMargin: root.backgroundPadding
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 16
                text: root.nickname
            }
        }
    }

    // A pill: the gold frame behind one line of white text.
    BorderImage {
        id: descPill
        objectName: "descPill"

        width: descPillText.implicitWidth + 2 * root.backgroundPadding
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.height / 6
        scale: root.contentScale
        opacity: 0
        height: descPillText.implicitHeight + 10
        source: "qrc:/resource/chatroom/effect/gold_guard_desc_bk.png"
        border.left: 24
        border.right: 24
        border.top: 5
        border.bottom: 5

        Text {
            id: descPillText
            anchors.fill: parent
            anchors.leftMargin: root.backgroundPadding
            anchors.rightMargin: root.backgroundPadding
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 16
            text: root.desc
        }
    }

    Timer {
        objectName: "startDelay"
        interval: 1000
        running: true
        onTriggered: {
            infoAnimation.start()
            descAnimation.start()
        }
    }

    SequentialAnimation {
        id: infoAnimation
        objectName: "infoAnimation"

        ParallelAnimation {
            NumberAnimation {
                target: info
                property: "opacity"
                from: 0.5
                to: 1
                duration: 1000
            }
            NumberAnimation {
                target: info
                property: "y"
                from: root.infoStartY
                to: root.infoY
                duration: 1000
            }
        }
        PauseAnimation { duration: 3000 }
        NumberAnimation {
            target: info
            property: "opacity"
            to: 0
            duration: 550
        }
    }

    SequentialAnimation {
        id: descAnimation
        objectName: "descAnimation"

        NumberAnimation {
            target: descPill
            property: "opacity"
            from: 0
            to: 1
            duration: 1000
        }
        PauseAnimation { duration: 3000 }
        NumberAnimation {
            target: descPill
            property: "opacity"
            to: 0
            duration: 550
        }
    }
}
