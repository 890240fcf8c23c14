import QtQuick 2.12
import "../../Common"

// The singer's play lists as a row of covers; the current one is drawn large.
// A click on another cover asks the model for its songs and brings it to the
// current place.
Rectangle {
    id: root

    // The number of play lists; fewer lists lie on a shorter path.
    property int playCount: 0

    // Where the path starts and ends for this many lists.
    readonly property real pathStartX: playCount <= 1 ? 60 : playCount === 2 ? 28 : playCount === 3 ? 0 : -50
    readonly property real pathEndX: playCount <= 1 ? 188 : playCount === 2 ? 324
                                                        : playCount === 3 ? width + 24 : width + 122

    color: "transparent"
    height: 140

    PathView {
        id: view
        objectName: "coverPath"

        anchors.fill: parent
        model: orderSongModel.playlist
        interactive: false
        snapMode: PathView.SnapOneItem
        movementDirection: PathView.Shortest
        preferredHighlightBegin: 0.3
        preferredHighlightEnd: 0.3
        pathItemCount: 4
        highlightMoveDuration: 500
        clip: true
        currentIndex: 0
        Component.onCompleted: positionViewAtIndex(0, PathView.SnapPosition)

        path: Path {
            startX: root.pathStartX
            startY: root.height / 2
            PathLine {
                x: root.pathEndX
                y: root.height / 2
            }
        }

        delegate: Item {
            id: cover

            readonly property bool current: PathView.isCurrentItem

            objectName: "cover" + index
            width: 140
            height: 140

            RadiusImage {
                anchors.centerIn: parent
                width: cover.current ? 140 : 124
                height: width
                radius: 8
                crop: true
                opacity: cover.current ? 1 : 0.8
                url: model.coverImage

                Rectangle {
                    anchors.left: parent.left
                    anchors.leftMargin: cover.current ? 4 : 3
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3
                    width: cover.current ? 132 : 117
                    height: cover.current ? 48 : 43
                    radius: 6
                    color: "#80000000"

                    Column {
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter

                        Row {
                            spacing: 2

                            CommonText {
                                id: countText
                                text: model.playCount
                                color: "white"
                                font.family: "DIN Alternate Bold"
                                font.pixelSize: cover.current ? 18 : 16
                            }

                            CommonText {
                                y: 5
                                text: qsTr("首")
                                color: "white"
                                font.family: "Alibaba PuHuiTi M"
                                font.pixelSize: cover.current ? 10 : 9
                            }
                        }

                        CommonText {
                            width: cover.current ? 116 : 101
                            elide: Text.ElideRight
                            text: model.playName
                            color: "white"
                            font.family: "Alibaba PuHuiTi R"
                            font.pixelSize: cover.current ? 13 : 12
                        }
                    }
                }
            }

            MouseArea {
                objectName: "coverMouse"
                anchors.fill: parent
                enabled: !cover.current
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    orderSongModel.switchPlayIdView(model.playId, index, model.coverImage)
                    view.currentIndex = index
                    view.positionViewAtIndex(index, PathView.SnapPosition)
                }
            }
        }
    }
}
