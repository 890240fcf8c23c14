import QtQuick 2.12
import "qrc:/qml/Common"

// A small vertical carousel of the right column: pictures, web pages, the
// red-packet entry and the treasure-box entry, one page at a time, turning
// every 8000 ms while it has more than one page; dots at the top choose a
// page.
Item {
    id: main

    // Rows: type (0 picture, 1 web page, 2 red-packet entry, 3 treasure-box
    // entry), viewUrl, linkUrl, openType; offers onPageClicked(openType, linkUrl).
    property var bannerModel

    readonly property var pageSources: [
        "qrc:/qml/ChatRoom/RightArea/ActiveBanner/ActiveImage.qml",
        "qrc:/qml/ChatRoom/RightArea/ActiveBanner/ActiveWebView.qml",
        "qrc:/qml/ChatRoom/RightArea/ActiveBanner/RedPacketEntry.qml",
        "qrc:/qml/ChatRoom/RightArea/ActiveBanner/TreasurePacketEntry.qml"
    ]

    width: 125
    height: 200

    Row {
        id: indicator
        objectName: "indicator"

        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4
        visible: banner.count > 1

        Repeater {
            model: banner.count

            Rectangle {
                objectName: "dot" + index
                width: 10
                height: 4
                radius: 2
                color: "white"
                opacity: index === banner.currentIndex || dotArea.containsMouse ? 0.8 : 0.4

                Behavior on opacity {
                    NumberAnimation {
                        duration: banner.highlightMoveDuration
                    }
                }

                MouseArea {
                    id: dotArea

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

    BannerView {
        id: banner
        objectName: "banner"

        y: 4 + 10
        width: 125
        height: 190
        clip: false
        interactive: false
        cacheItemCount: 2
        timerInterval: 8000
        model: main.bannerModel

        // A new set of pages starts from its first.
        onCountChanged: currentIndex = 0

        delegate: Loader {
            property string proViewUrl: model.viewUrl
            property string proLinkUrl: model.linkUrl
            property int proOpenType: model.openType
            property var proViewModel: main.bannerModel

            objectName: "page" + index
            // Switched by active, the source following: a source emptied while the
            // page is still being built would leave the Loader asking for an empty
            // address once it completes.
            readonly property string documentUrl: model.type >= 0 && model.type < main.pageSources.length
                                                  ? main.pageSources[model.type] : ""

            active: documentUrl !== ""
            source: documentUrl
        }
    }
}
