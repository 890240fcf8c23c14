import QtQuick 2.12
import QtGraphicalEffects 1.12

// A round animated avatar; it plays only while it is visible and loaded.
// A click anywhere emits `avaClicekd`.
Item {
    id: root

    property string avaImageSource
    property bool imageCrop: true

    signal avaClicekd()

    CommonAnimateImage {
        id: picture
        anchors.fill: parent
        visible: false
        mipmap: true
        imageCrop: root.imageCrop
        cacheSource: root.avaImageSource
        playing: root.visible && status === AnimatedImage.Ready
    }

    CircleMask {
        id: mask
        anchors.fill: parent
    }

    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: mask
        visible: picture.status === AnimatedImage.Ready
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.avaClicekd()
    }
}
