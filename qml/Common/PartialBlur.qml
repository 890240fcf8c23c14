import QtQuick 2.12
import QtGraphicalEffects 1.12

// Blurs a strip of another item: the item lies over `blurTarget`, and the
// strip (`blurWidth` by `blurHeight` at `offsetX`, `offsetY`) shows the blur of
// exactly what lies under it, with `mask` drawn above.
Item {
    id: root

    property var blurTarget
    property int blurWidth: blurTarget ? blurTarget.width : 0
    property int blurHeight: 200
    property real blurRadius: 45
    property int offsetX: 0
    property int offsetY: blurTarget ? blurTarget.height - height : 0
    property Component mask

    x: blurTarget ? blurTarget.x : 0
    y: blurTarget ? blurTarget.y : 0
    width: blurTarget ? blurTarget.width : 0
    height: blurTarget ? blurTarget.height : 0

    Item {
        x: root.offsetX
        y: root.offsetY
        width: root.blurWidth
        height: root.blurHeight
        clip: true

        GaussianBlur {
            x: -root.offsetX
            y: -root.offsetY
            width: root.width
            height: root.height
            source: root.blurTarget ? root.blurTarget : null
            radius: root.blurRadius
            samples: 1 + 2 * root.blurRadius
        }

        Loader {
            anchors.fill: parent
            sourceComponent: root.mask
        }
    }
}
