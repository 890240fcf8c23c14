import QtQuick 2.12
import "qrc:/qml/Common"

// The room announcement: a banner crossing the whole room page from right to
// left in one 12000 ms pass, then the queue is told. It stays where the pass
// left it, out of sight. A start during a pass starts the pass over.
Item {
    id: root

    height: banner.height

    Connections {
        target: AnnouncementQmlModel

        function onSigStartAnimation() {
            pass.stop()
            banner.visible = true
            pass.start()
        }
    }

    // A plain animation of x rather than an animator: the pass must end,
    // and report, at the same moment on every scene graph.
    NumberAnimation {
        id: pass
        objectName: "pass"

        target: banner
        property: "x"
        from: root.width + 50
        to: -banner.width
        duration: 12000
        easing.type: Easing.Linear
        onFinished: AnnouncementQmlModel.OnAnimatorFinished()
    }

    CommonBorderImage {
        id: banner
        objectName: "banner"

        readonly property real picWidth: sourceSize.width
        readonly property real picHeight: sourceSize.height

        x: root.width + 50
        width: text.contentWidth * 1.3
        height: picHeight
        visible: false
        // The left end is kept whole; the right end as far as the banner allows.
        border.left: 223
        border.right: Math.max(0, width > picWidth ? picWidth - 224 : width - 223)
        border.top: picHeight / 2
        border.bottom: picHeight / 2
        cacheSource: AnnouncementQmlModel.backUrl

        Text {
            id: text
            objectName: "text"

            anchors.centerIn: parent
            textFormat: Text.RichText
            text: AnnouncementQmlModel.announText
            color: "white"
            font.pixelSize: 12
        }
    }
}
