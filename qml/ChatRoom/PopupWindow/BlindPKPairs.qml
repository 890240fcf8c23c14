import QtQuick 2.12
import "../../Common"

// The opening of a blind-date duel over the whole left column: both
// contenders fly in over the duel animation, which unloads the view when it
// has played once.
Rectangle {
    id: root

    // How far above (male) and below (female) the middle the contenders sit.
    property real offset: 35

    function startAnimation() {
        anim.replay()
        opening.restart()
    }

    color: "black"
    opacity: 0

    Component.onCompleted: startAnimation()

    CommonAnimateImage {
        id: anim
        objectName: "pkAnimation"

        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        fillMode: Image.PreserveAspectFit
        playCount: 1
        cacheSource: "qrc:/resource/chatroom/blindate/pk_anim.apng"
        onPlayEnd: blindPKModel.animVisible = false
    }

    Column {
        id: male
        objectName: "maleColumn"

        x: -width
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -root.offset
        spacing: 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/resource/chatroom/blindate/boy.png"

            RadiusImage {
                anchors.centerIn: parent
                width: 80
                height: 80
                radius: 40
                url: blindPKModel.maleAvatar
            }
        }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width / 2)
            elide: Text.ElideRight
            text: blindPKModel.maleNick
            color: "#FFD4D4D5"
            font.pixelSize: 16
            font.family: "Alibaba PuHuiTi M"
        }
    }

    Column {
        id: female
        objectName: "femaleColumn"

        x: root.width
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.offset
        spacing: 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/resource/chatroom/blindate/girl.png"

            RadiusImage {
                anchors.centerIn: parent
                width: 80
                height: 80
                radius: 40
                url: blindPKModel.femaleAvatar
            }
        }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.width / 2)
            elide: Text.ElideRight
            text: blindPKModel.femaleNick
            color: "#FFD4D4D5"
            font.pixelSize: 16
            font.family: "Alibaba PuHuiTi M"
        }
    }

    ParallelAnimation {
        id: opening
        objectName: "opening"

        SequentialAnimation {
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 0.9; duration: 250 }
            PauseAnimation { duration: 2250 }
            NumberAnimation { target: root; property: "opacity"; from: 0.9; to: 0; duration: 250 }
        }
        NumberAnimation {
            target: male
            property: "x"
            from: -male.width
            to: (root.width / 2 - male.width) / 2
            duration: 250
        }
        NumberAnimation {
            target: female
            property: "x"
            from: root.width
            to: (root.width + female.width) / 2
            duration: 250
        }
    }
}
