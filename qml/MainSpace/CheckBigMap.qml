import QtQuick 2.12
import QtQuick.Window 2.12
import "../Common"

// The picture viewer: one picture at a time, zoomed with the mouse wheel
// between 0.7 and about 5. It closes as soon as it loses activation.
ClassAWindow {
    id: root

    // The zoom the wheel sets; `shownZoom` follows it in an animation.
    property real zoom: 1
    property real shownZoom: zoom
    // Wheel rotation not yet turned into whole notches (touchpads send parts).
    property int pendingWheel: 0

    function showImage(imgUrl) {
        picture.cacheSource = ""
        picture.cacheSource = imgUrl
        zoom = 1
        showAndActive()
    }

    // One wheel notch: up adds 0.3 while below 5, down takes 0.3 while above
    // 0.7. Kept to one decimal so that the bounds compare exactly.
    function wheelNotch(up) {
        if (up && zoom < 5)
            zoom = Math.round((zoom + 0.3) * 10) / 10
        else if (!up && zoom > 0.7)
            zoom = Math.round((zoom - 0.3) * 10) / 10
    }

    function turnWheel(angleDelta) {
        pendingWheel += angleDelta
        while (pendingWheel >= 120) {
            pendingWheel -= 120
            wheelNotch(true)
        }
        while (pendingWheel <= -120) {
            pendingWheel += 120
            wheelNotch(false)
        }
    }

    windowTitle: qsTr("查看大图")
    width: 350
    height: 391
    minimumWidth: 350
    minimumHeight: 391
    maximumWidth: 500
    maximumHeight: 600
    borderWidth: 5

    Behavior on shownZoom {
        NumberAnimation {
            duration: 300
            easing.type: Easing.OutQuad
        }
    }

    Component.onCompleted: flags = flags | Qt.Tool

    Connections {
        target: QmlSignalManager
        function onShowBigImage(imgUrl) {
            root.showImage(imgUrl)
        }
    }

    client: Item {
        id: contentArea
        clip: true

        // Losing activation clears the picture and closes the viewer.
        Window.onActiveChanged: {
            if (!Window.active && root.visible) {
                picture.cacheSource = ""
                root.close()
            }
        }

        Flickable {
            id: flickable
            objectName: "flickable"
            anchors.centerIn: parent
            width: Math.min(zoomed.width, contentArea.width)
            height: Math.min(zoomed.height, contentArea.height)
            contentWidth: zoomed.width
            contentHeight: zoomed.height
            boundsBehavior: Flickable.StopAtBounds
            maximumFlickVelocity: 300
            clip: true

            Item {
                id: zoomed
                objectName: "zoomed"
                width: picture.width * root.shownZoom
                height: picture.height * root.shownZoom

                CommonAnimateImage {
                    id: picture
                    objectName: "picture"
                    width: 350
                    height: 350
                    anchors.centerIn: parent
                    scale: root.shownZoom
                    // Shown whole and undistorted within the square.
                    fillMode: Image.PreserveAspectFit
                    playing: true
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: root.turnWheel(wheel.angleDelta.y)
        }
    }
}
