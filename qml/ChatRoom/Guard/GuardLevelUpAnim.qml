import QtQuick 2.12
import QtGraphicalEffects 1.12
import "../../Common"

// The medal level-up card, centred in the right column: a frosted panel with
// the new level's title and text and the medal turning in its light. It runs
// once each time the model's `playing` turns true and reports its end by
// writing `playing` false.
Item {
    id: root

    property var levelUp: guardLogicHandler.guardLevelUpModel
    property var tag: levelUp && levelUp.guardTag ? levelUp.guardTag : ({})

    // Shows the card and (re)starts its three animations.
    function startAnim() {
        visible = true
        groupScale.restart()
        panelFade.restart()
        lightTurn.restart()
    }

    width: 312
    height: 305
    visible: false

    Connections {
        target: root.levelUp
        function onPlayingChanged() {
            if (root.levelUp.playing)
                root.startAnim()
        }
    }

    // The frosted panel: the whole right column, blurred and scaled into the
    // panel, with rounded corners.
    Item {
        id: panel
        objectName: "panel"
        anchors.fill: parent

        ShaderEffectSource {
            id: backdrop
            anchors.fill: parent
            sourceItem: root.parent
            recursive: true
            live: root.visible
            visible: false
        }

        FastBlur {
            id: blur
            anchors.fill: parent
            source: backdrop
            radius: 128
            visible: false
        }

        Rectangle {
            id: mask
            anchors.fill: parent
            radius: 8
            visible: false
        }

        OpacityMask {
            anchors.fill: parent
            source: blur
            maskSource: mask
        }

        PlainText {
            objectName: "levelTitle"
            y: 28
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.levelUp ? root.levelUp.levelTitle : ""
            color: "#E6FFFFFF"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 16
        }

        PlainText {
            objectName: "levelText"
            y: 58
            width: parent.width - 80
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            text: root.levelUp ? root.levelUp.levelText : ""
            color: "#E6FFFFFF"
            font.pixelSize: 14
        }

        Item {
            id: group
            objectName: "group"
            width: 306
            height: 234
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 17

            Image {
                id: light
                objectName: "light"
                anchors.fill: parent
                source: "qrc:/resource/chatroom/guard/light.png"
            }

            Image {
                anchors.fill: parent
                source: "qrc:/resource/chatroom/guard/decorate.png"
            }

            GuardTag {
                objectName: "levelTag"
                height: 42
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 5
                guardName: root.tag.customizedName || ""
                fmNameColor: root.tag.textColour || (isGold ? "#FFFFC03B" : "#FF69C5E4")
                fmName: root.tag.fmName || ""
                url: root.tag.iconUrl || ""
                isGold: !!root.tag.gold
                level: root.tag.level || 0
            }
        }
    }

    NumberAnimation {
        id: groupScale
        target: group
        property: "scale"
        from: 0.1
        to: 1
        duration: 750
        easing.type: Easing.OutElastic
        easing.amplitude: 1.2
        easing.period: 1
    }

    SequentialAnimation {
        id: panelFade
        NumberAnimation { target: panel; property: "opacity"; from: 0; to: 1; duration: 250 }
        PauseAnimation { duration: 3000 }
        NumberAnimation { target: panel; property: "opacity"; from: 1; to: 0; duration: 250 }
    }

    RotationAnimation {
        id: lightTurn
        objectName: "lightTurn"
        target: light
        from: 0
        to: 360
        duration: 3500
        onFinished: {
            root.visible = false
            if (root.levelUp)
                root.levelUp.playing = false
        }
    }
}
