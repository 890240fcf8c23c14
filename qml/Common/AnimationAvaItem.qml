import QtQuick 2.12
import QtQuick.Window 2.12
import QtGraphicalEffects 1.12
import Quorvel.Pictures 1.0
import "CachedSource.js" as CachedSource

// A round animated avatar; it plays only while it is visible and loaded.
// A click anywhere emits `avaClicekd`.
//
// A still picture (one frame) is drawn pre-rounded: decoded once at the drawn
// size, cut by the circle mask once and shared by every avatar showing it
// (RoundPictures), so a row of a busy feed makes one picture item and no
// effect. An animated picture, or one that cannot be read, keeps the hidden
// animated picture under the circle mask.
Item {
    id: root

    property string avaImageSource
    property bool imageCrop: true

    signal avaClicekd()

    // The picture as the host's download cache hands it over: a local or
    // bundle address, read by one of the two paths below.
    QtObject {
        id: picture

        property string cacheSource: root.avaImageSource
        property string source
        readonly property real width: root.width
        readonly property real height: root.height
        readonly property bool still: source !== "" && RoundPictures.isStill(source)

        // The animated control's call: its cached copy keeps the address's ending.
        onCacheSourceChanged: CachedSource.load(picture, CppUtils, root.imageCrop, "")
    }

    Image {
        objectName: "roundPicture"
        anchors.fill: parent
        visible: status === Image.Ready
        // Asked once the size is known, so that no copy is made at the
        // picture's own size first.
        source: picture.still && width > 0 && height > 0 ? RoundPictures.round(picture.source) : ""
        sourceSize: Qt.size(width, height)
        cache: true
        asynchronous: true
    }

    Loader {
        anchors.fill: parent
        active: picture.source !== "" && !picture.still
        sourceComponent: Item {
            CommonAnimateImage {
                id: animated
                objectName: "animatedPicture"
                anchors.fill: parent
                visible: false
                mipmap: true
                imageCrop: root.imageCrop
                cacheSource: picture.source
                // Hidden itself as the mask's source: it plays only while the
                // avatar is shown.
                playing: root.visible && Window.visibility !== Window.Hidden && status === AnimatedImage.Ready
                waits: false
            }

            CircleMask {
                id: mask
                anchors.fill: parent
            }

            OpacityMask {
                anchors.fill: parent
                source: animated
                maskSource: mask
                visible: animated.status === AnimatedImage.Ready
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.avaClicekd()
    }
}
