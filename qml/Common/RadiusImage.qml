import QtQuick 2.12
import QtGraphicalEffects 1.12

// A cached picture with rounded corners, shown once loaded.
Item {
    id: root

    property string url
    property int radius
    property bool crop: false
    // The picture's load status (Image.Null, Loading, Ready, Error).
    property var status: picture.status

    CommonImage {
        id: picture
        anchors.fill: parent
        visible: false
        imageCrop: root.crop
        cacheSource: root.url
    }

    Rectangle {
        id: mask
        anchors.fill: parent
        radius: root.radius
        visible: false
    }

    OpacityMask {
        anchors.fill: parent
        source: picture
        maskSource: mask
        visible: picture.status === Image.Ready
    }
}
