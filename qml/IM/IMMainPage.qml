import QtQuick 2.12
import "sessionList"
import "sessionDetail"

// The message centre: the session list beside the open session.
Rectangle {
    width: 1080
    height: 708
    color: "#111113"

    Row {
        anchors.fill: parent
        spacing: 0

        SessionListPage {
            id: sessionListPage
            height: parent.height
        }

        SessionDetailPage {
            width: parent.width - sessionListPage.width
            height: parent.height
        }
    }
}
