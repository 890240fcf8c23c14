import QtQuick 2.12
import QtGraphicalEffects 1.12

// A round avatar: the cached picture, asked at the item's size, masked by a
// circle; shown once loaded. A click anywhere emits `avaClicekd`.
Item {
    id: root

    property var avaImageSource
    property bool imageCrop: true

    signal avaClicekd()

    width: 60
    height: 60

    CommonImage {
        id: picture
        anchors.fill: parent
        visible: false
        mipmap: true
        sourceSize: Qt.size(root.width, root.height)
        // Avatars always ask for the copy resized to the item.
        imageCrop: true
        cacheSource: root.avaImageSource ? String(root.avaImageSource) : ""
    }

    CircleMask {
        id: mask
        anchors.fill: parent
    }

    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: mask
        visible: picture.status === Image.Ready
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.avaClicekd()
    }
}
