import QtQuick 2.12
import "../../Common"
import "SessionPages.js" as SessionPages

// The right side of the message centre: one page per open session, of which
// only the current one shows, so every session keeps its own input and
// scroll position while the user switches.
Item {
    width: 728
    height: 708

    Repeater {
        model: sessionDetailManager.detailListModel

        Loader {
            // Read by name by the pages: the message centre, not a dragged-out window.
            property bool isNormalModel: true

            width: parent.width
            height: parent.height
            asynchronous: true
            source: SessionPages.pageOf(type)
            visible: detailModel.sessionId === sessionDetailManager.currentSessionId
                     && detailModel.appId === sessionDetailManager.currentSessionAppid
        }
    }

    Image {
        id: emptyPicture
        objectName: "emptyPicture"
        anchors.centerIn: parent
        width: 150
        height: 150
        visible: sessionDetailManager.currentSessionId === ""
        source: "qrc:/resource/im/im_empty.png"
    }

    PlainText {
        objectName: "emptyText"
        anchors.horizontalCenter: emptyPicture.horizontalCenter
        anchors.bottom: emptyPicture.bottom
        anchors.bottomMargin: -20
        visible: emptyPicture.visible
        color: "#46474B"
        font.pixelSize: 14
        text: qsTr("点击左侧查看新消息")
    }
}
