import QtQuick 2.12
import "SessionPages.js" as SessionPages

// The content of a session dragged out into a window of its own. The window's
// context gives pageType, detailModel, msgListModel and dragOutWindow.
Rectangle {
    width: 727
    height: 708
    color: "#292A2F"

    Loader {
        id: page
        objectName: "page"
        // Read by name by the pages: a dragged-out window.
        property bool isNormalModel: false

        anchors.fill: parent
        asynchronous: true
        source: SessionPages.pageOf(pageType)
    }
}
