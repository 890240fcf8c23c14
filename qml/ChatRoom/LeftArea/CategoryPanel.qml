import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The paged panel of the order categories a dispatch room serves, with the
// button to order. The room page loads it under the category button; the
// dispatch guide drives it through `canClick` and the close policy. An order
// card asked for while the panel was open is shown once it closes.
Popup {
    id: root

    readonly property var pages: CategoryPanelQmlModel.pageData ? CategoryPanelQmlModel.pageData : []
    // Fewer than 2 pages: no page buttons and no indicator.
    property bool singlePage: pages.length < 2
    // While false, nothing in the panel reacts to clicks (the guide is walking through it).
    property bool canClick: true

    visible: CategoryPanelQmlModel.showPanel
    leftPadding: 8
    rightPadding: 8
    topPadding: 16
    bottomPadding: 20

    // Opening always starts on the first page.
    onAboutToShow: {
        pageView.currentIndex = 0
        pageView.positionViewAtBeginning()
    }

    onClosed: {
        if (DispatchAreaQmlModel.afterShow && !CategoryPanelQmlModel.firstIn) {
            OrderDataTransfer.sigEnterRoomReady()
            DispatchAreaQmlModel.afterShow = false
        }
    }

    background: Rectangle {
        implicitWidth: 393
        radius: 2
        color: "#FF292A2F"

        // Points at the category button, which moves left while the
        // dispatch button is wider.
        Image {
            objectName: "panelArrow"

            x: DispatchAreaQmlModel.isplaying ? 247 : 270
            y: -7
            width: 14
            height: 7
            source: "qrc:/resource/common/pic_box_arrow_up.png"
        }
    }

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        Column {
            id: content

            anchors.horizontalCenter: parent.horizontalCenter

            Text {
                objectName: "welcome"
                anchors.horizontalCenter: parent.horizontalCenter
                text: CategoryPanelQmlModel.isVoice ? qsTr("欢迎来到声优派单厅") : qsTr("欢迎来到游戏派单厅")
                color: "white"
                font.pixelSize: 16
                font.family: "Alibaba PuHuiTi M"
            }

            Item {
                width: 1
                height: 3
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("本厅提供以下品类的点单服务，上麦后即可点单~")
                color: "white"
                font.pixelSize: 12
            }

            Item {
                width: 1
                height: 20
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 3

                Rectangle {
                    id: previous
                    objectName: "previousPage"

                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    radius: 12
                    visible: !root.singlePage
                    enabled: pageView.currentIndex > 0
                    color: enabled ? "#14FFFFFF" : "#0AFFFFFF"

                    Image {
                        anchors.fill: parent
                        source: previous.enabled ? "qrc:/resource/chatroom/dispaatchBar/icon_left_h.png"
                                                 : "qrc:/resource/chatroom/dispaatchBar/icon_left.png"
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: pageView.currentIndex -= 1
                    }
                }

                ListView {
                    id: pageView
                    objectName: "pageView"

                    // One page of one row: the row is centred in a low view.
                    property bool fewPage: root.pages.length < 2
                                           && (root.pages.length === 0 || root.pages[0].length <= 4)

                    width: 324
                    height: fewPage ? 58 : 132
                    clip: true
                    orientation: ListView.Horizontal
                    snapMode: ListView.SnapOneItem
                    highlightRangeMode: ListView.StrictlyEnforceRange
                    highlightMoveDuration: 200
                    interactive: false
                    model: root.pages

                    delegate: Item {
                        width: pageView.width
                        height: pageView.height

                        Grid {
                            objectName: "categoryGrid"

                            anchors.centerIn: pageView.fewPage ? parent : undefined
                            columns: 4
                            rowSpacing: 16
                            columnSpacing: 12

                            Repeater {
                                model: modelData

                                delegate: Item {
                                    width: 72
                                    height: 58

                                    CommonImage {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: 40
                                        height: 40
                                        cacheSource: modelData.categoryIcon
                                    }

                                    Text {
                                        y: 42
                                        width: 72
                                        horizontalAlignment: Text.AlignHCenter
                                        elide: Text.ElideRight
                                        text: modelData.categoryName
                                        textFormat: Text.PlainText
                                        color: "#99FFFFFF"
                                        font.pixelSize: 12
                                    }
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    id: next
                    objectName: "nextPage"

                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    radius: 12
                    visible: !root.singlePage
                    enabled: pageView.currentIndex < pageView.count - 1
                    color: enabled ? "#14FFFFFF" : "#0AFFFFFF"

                    Image {
                        anchors.fill: parent
                        source: next.enabled ? "qrc:/resource/chatroom/dispaatchBar/icon_right_h.png"
                                             : "qrc:/resource/chatroom/dispaatchBar/icon_right.png"
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: pageView.currentIndex += 1
                    }
                }
            }

            Item {
                objectName: "indicatorStrip"

                anchors.horizontalCenter: parent.horizontalCenter
                width: indicator.width
                height: 28
                visible: !root.singlePage

                PageIndicator {
                    id: indicator

                    anchors.centerIn: parent
                    count: pageView.count
                    currentIndex: pageView.currentIndex
                    interactive: false

                    delegate: Rectangle {
                        implicitWidth: 4
                        implicitHeight: 4
                        radius: 2
                        color: "white"
                        opacity: index === indicator.currentIndex ? 1 : 0.3

                        Behavior on opacity {
                            OpacityAnimator {
                                duration: 100
                            }
                        }
                    }
                }
            }

            Button2 {
                objectName: "orderButton"

                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("我要点单")
                verticalPadding: 6
                horizontalPadding: 16
                radius: 16
                borderWidth: 0
                normalTextColor: RoomToolBarQmlModel.upSeatVisible ? "white" : "#747578"
                normalBackgroundColor: RoomToolBarQmlModel.upSeatVisible ? "#FF16AEF0" : "#46474B"
                onClicked: RoomToolBarQmlModel.onUpSeatClicked(4, 0, 0)
            }
        }

        // Takes every click while the guide holds the panel.
        MouseArea {
            objectName: "clickBlocker"

            anchors.fill: parent
            enabled: !root.canClick
        }
    }
}
