import QtQuick 2.12
import "qrc:/qml/Common"

// The world red packet: a banner crossing the whole room page in one
// 12000 ms pass, fading in over its first half and out over its second, then
// the queue is told. Between passes it is left transparent, out of sight. A
// start during a pass starts the pass over.
Item {
    id: root

    height: 44

    Connections {
        target: WorldRedPacketQmlModel

        function onSigStartAnimator() {
            pass.stop()
            banner.visible = true
            pass.start()
        }
    }

    ParallelAnimation {
        id: pass
        objectName: "pass"

        // A plain animation of x rather than an animator: the pass must end,
        // and report, at the same moment on every scene graph.
        NumberAnimation {
            objectName: "cross"
            target: banner
            property: "x"
            from: root.width
            to: -banner.width
            duration: 12000
            easing.type: Easing.OutInCubic
        }

        SequentialAnimation {
            NumberAnimation {
                objectName: "fadeIn"
                target: banner
                property: "opacity"
                from: 0
                to: 1
                duration: 6000
                easing.type: Easing.InCubic
            }

            NumberAnimation {
                objectName: "fadeOut"
                target: banner
                property: "opacity"
                from: 1
                to: 0
                duration: 6000
                easing.type: Easing.InCubic
            }
        }

        onFinished: WorldRedPacketQmlModel.OnAnimatorFinished()
    }

    CommonBorderImage {
        id: banner
        objectName: "banner"

        x: root.width
        width: text.contentWidth + 66
        height: 44
        opacity: 0
        visible: false
        border.left: 40
        border.right: 22
        border.top: 9
        border.bottom: 9
        cacheSource: WorldRedPacketQmlModel.backImage

        Text {
            id: text
            objectName: "text"

            x: 44
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.RichText
            text: WorldRedPacketQmlModel.descText
            color: "white"
            font.pixelSize: 12
        }
    }
}
