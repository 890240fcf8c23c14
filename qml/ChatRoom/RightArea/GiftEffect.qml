import QtQuick 2.12
import com.hvl 1.0
import "qrc:/qml/Common"

// The full-height gift animation: a transparent video over the room with the
// gift's names, avatars and message laid over it. The model queues effects
// and sets `giftUrl` for each; every effect reports its end exactly once, so
// the queue always moves on.
Item {
    id: main

    // An effect is playing whose end the model has not been told yet. Only
    // the effect started last can end: the stop before a new one is no end.
    property bool pending: false

    // Horizontal and vertical design units (375 x 812) in `temp`'s pixels.
    function dx(v) { return v * temp.width / 375 }
    function dy(v) { return v * temp.height / 812 }

    function startEffect() {
        pending = false
        player.stop()
        player.source = giftEffectModel.giftUrl
        // The gold-guard overlay runs its timing once per effect, even when
        // two in a row are both of its type.
        goldGuard.active = false
        goldGuard.active = giftEffectModel.effectType === 2
        if (String(giftEffectModel.giftUrl) === "")
            return
        pending = true
        player.play()
    }

    function endEffect() {
        if (!pending)
            return
        pending = false
        giftEffectModel.playFinished()
    }

    width: height / 2

    // Each notification is a new effect, also when its URL is the one before.
    Connections {
        target: giftEffectModel

        function onGiftUrlChanged() {
            main.startEffect()
        }

        function onEffectTypeChanged() {
            goldGuard.active = giftEffectModel.effectType === 2
        }
    }

    HVLQMLPlayer {
        id: player
        objectName: "player"

        onStateChanged: {
            // A video that cannot be opened ends the effect as well: the model
            // waits for an end before it plays the next one.
            if (state === HVLQMLPlayer.COMPLETED || state === HVLQMLPlayer.ERRORED)
                main.endEffect()
        }
    }

    HVLQMLRender {
        objectName: "render"
        height: main.height
        width: main.width * 2
        source: player
        backgroundColor: "transparent"
        maskMode: HVLQMLRender.Alpha_Channel_Right
        visible: player.state !== HVLQMLPlayer.COMPLETED
    }

    // The overlays' frame: the root less a strip on the left.
    Item {
        id: temp

        x: 18
        width: main.width - 18
        height: main.height

        Rectangle {
            objectName: "avatarRing"
            width: 54
            height: 54
            radius: 27
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: temp.height / 4
            color: "transparent"
            border.color: "#FFFFFFFF"
            border.width: 1
            visible: giftEffectModel.avatar !== "" && giftEffectModel.effectType !== 2

            AnimationAvaItem {
                width: 52
                height: 52
                anchors.centerIn: parent
                avaImageSource: giftEffectModel.avatar
            }
        }

        AnimationAvaItem {
            objectName: "fromAvatar"
            x: main.dx(94)
            y: main.dy(328)
            width: main.dx(54)
            height: main.dy(54)
            avaImageSource: giftEffectModel.fromAvatar
            visible: giftEffectModel.fromAvatar !== ""
        }

        AnimationAvaItem {
            objectName: "toAvatar"
            x: main.dx(227)
            y: main.dy(328)
            width: main.dx(54)
            height: main.dy(54)
            avaImageSource: giftEffectModel.toAvatar
            visible: giftEffectModel.toAvatar !== ""
        }

        Text {
            objectName: "fromName"
            x: main.dx(80)
            y: main.dy(390)
            width: main.dx(84)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 14
            textFormat: Text.PlainText
            text: giftEffectModel.fromName
            visible: text !== ""
        }

        Text {
            objectName: "toName"
            x: main.dx(212)
            y: main.dy(390)
            width: main.dx(84)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: "white"
            font.pixelSize: 14
            textFormat: Text.PlainText
            text: giftEffectModel.toName
            visible: text !== ""
        }

        Text {
            objectName: "msg"
            anchors.horizontalCenter: parent.horizontalCenter
            y: main.dy(422)
            width: main.dx(216)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            color: "white"
            font.pixelSize: 14
            textFormat: Text.PlainText
            text: giftEffectModel.msg
            visible: text !== ""
        }

        Loader {
            id: goldGuard
            objectName: "goldGuard"

            anchors.fill: parent
            active: false
            sourceComponent: GoldGuardAnim {
                nickname: giftEffectModel.nickname
                avatar: giftEffectModel.avatar
                desc: giftEffectModel.desc
            }
        }
    }
}
