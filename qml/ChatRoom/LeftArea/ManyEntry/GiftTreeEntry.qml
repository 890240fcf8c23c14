import QtQuick 2.12
import "../../../Common"

// The gift-tree banner of personal rooms: its pages turn every 8 s; a page
// opens its link, a dot shows its page.
Item {
    id: root

    width: 105
    height: 55
    visible: giftTreeEntry.visible

    BannerView {
        id: banner
        objectName: "giftTreeBanner"
        y: 10
        width: 105
        height: 55
        interactive: false
        clip: false
        timerInterval: 8000
        cacheItemCount: 2
        model: giftTreeEntry

        onCountChanged: currentIndex = 0

        delegate: CommonAnimateImage {
            width: 105
            height: 55
            suffix: ".apng"
            fillMode: Image.PreserveAspectFit
            cacheSource: model.viewUrl

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onReleased: {
                    if (mouse.button === Qt.LeftButton)
                        giftTreeEntry.onClicked(model.linkUrl, model.openType)
                }
            }
        }
    }

    Row {
        objectName: "pageIndicator"
        anchors.horizontalCenter: banner.horizontalCenter
        anchors.top: banner.bottom
        anchors.topMargin: 4
        spacing: 4
        visible: banner.count >= 2

        Repeater {
            model: banner.count

            Rectangle {
                width: 10
                height: 4
                radius: 2
                color: "white"
                opacity: index === banner.currentIndex || dot.containsMouse ? 0.8 : 0.4

                Behavior on opacity {
                    NumberAnimation {
                        duration: banner.highlightMoveDuration
                    }
                }

                MouseArea {
                    id: dot
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        banner.resetTimer()
                        banner.currentIndex = index
                    }
                }
            }
        }
    }
}
