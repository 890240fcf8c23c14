import QtQuick 2.12

// The round mask of the avatars: the bundle's circle picture, or a drawn
// circle while that picture is not available.
Item {
    id: root

    visible: false

    Image {
        id: picture
        anchors.fill: parent
        source: "qrc:/resource/common/circle_mask.png"
    }

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: "black"
        visible: picture.status !== Image.Ready
    }
}
