import QtQuick 2.12
import "../../Common"

// The lobby's promotion carousel: the current picture in front at the middle,
// its neighbours smaller behind it at the sides. It steps back one picture
// every 5 s while no room page covers the lobby, so the page dots advance
// forwards.
Rectangle {
    id: root

    property real itemWidthHeightRatio: 2.3
    property int itemWidth: height * itemWidthHeightRatio

    // The dot shown current for a picture index.
    function dotOf(index) {
        return view.count > 0 ? (view.count - index) % view.count : 0
    }

    color: "#111113"

    PathView {
        id: view
        objectName: "bannerView"
        anchors.fill: parent
        model: roomPageBannerModel
        interactive: false
        clip: true
        pathItemCount: 4
        snapMode: PathView.SnapOneItem
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        highlightMoveDuration: 500
        movementDirection: PathView.Shortest

        // A closed loop through the middle: out to the right, back to the
        // middle (the front place, halfway), out to the left and back.
        path: Path {
            startX: view.width / 2
            startY: view.height / 2
            PathAttribute { name: "itemScale"; value: 0.8 }
            PathAttribute { name: "itemZ"; value: 0 }
            PathLine { x: view.width - 0.95 * view.height - 5; y: view.height / 2 }
            PathAttribute { name: "itemScale"; value: 0.8 }
            PathAttribute { name: "itemZ"; value: 0 }
            PathLine { x: view.width / 2; y: view.height / 2 }
            PathAttribute { name: "itemScale"; value: 1 }
            PathAttribute { name: "itemZ"; value: 100 }
            PathLine { x: 0.95 * view.height + 5; y: view.height / 2 }
            PathAttribute { name: "itemScale"; value: 0.8 }
            PathAttribute { name: "itemZ"; value: 0 }
            PathLine { x: view.width / 2; y: view.height / 2 }
        }

        delegate: Item {
            objectName: "banner" + index
            width: root.itemWidth
            height: view.height
            scale: PathView.itemScale
            z: PathView.itemZ

            RadiusImage {
                anchors.fill: parent
                radius: 12
                url: model.foregroundUrl
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: roomPageBannerModel.onClicked(model.scheme, model.openType)
            }
        }
    }

    Timer {
        id: advance
        objectName: "advanceTimer"
        interval: 5000
        repeat: true
        running: !mainView.chatRoomVisible
        onTriggered: view.decrementCurrentIndex()
    }

    Row {
        objectName: "dots"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        spacing: 2

        Repeater {
            model: view.count

            Rectangle {
                readonly property bool current: index === root.dotOf(view.currentIndex)

                objectName: "dot" + index
                width: current ? 16 : 4
                height: 4
                radius: 2
                color: "white"
                opacity: current || dotArea.containsMouse ? 0.8 : 0.4

                Behavior on width {
                    NumberAnimation { duration: 500 }
                }

                Behavior on opacity {
                    NumberAnimation { duration: 500 }
                }

                MouseArea {
                    id: dotArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        // Only a running timer starts its 5 s again.
                        if (advance.running)
                            advance.restart()
                        view.currentIndex = (view.count - index) % view.count
                    }
                }
            }
        }
    }
}
