import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The room's chat feed over a message-list model whose every row names the
// view that shows it (`qmlUrl`) and carries its message (`itemData`). While
// the user is at the bottom new rows follow the end; otherwise a pill counts
// the rows that arrived below the visible part and jumps back to the end.
Item {
    id: page

    property var listViewModel
    property var topMarin: 0
    property var listview: view
    property real itemMaxWidth: Math.min(625, width - 100)

    // Counts the rows below the visible part; with changeBottom the list also
    // decides from where it stands whether new rows follow the end.
    function updateUnread(changeBottom) {
        var bottom = view.contentY + view.height
        var row = view.indexAt(0, bottom)
        var unread = 0
        if (row === -1)
            row = view.indexAt(0, bottom + view.spacing)
        if (row === -1 && !view.atYEnd) {
            // The rows below the visible part are made a little later (the
            // view's cache buffer): the first of them follows the last row shown.
            var shown = lastShownRow(bottom)
            // Not even those of this position yet: nothing to tell.
            if (shown === -1)
                return
            if (shown + 1 < view.count)
                row = shown + 1
        }
        if (row === -1) {
            // The end is shown.
            if (changeBottom)
                view.proIsBottom = true
            readMore.visible = false
            view.proCurrentIndex = view.count
        } else {
            view.proCurrentIndex = row
            unread = view.count - row
            if (changeBottom)
                view.proIsBottom = false
        }
        // The count only falls while the user scrolls down.
        if (unread < view.proUnread)
            view.proUnread = unread
    }

    // The last row with a part above bottom (-1 when none is shown).
    function lastShownRow(bottom) {
        for (var y = bottom - 1; y >= view.contentY; y -= view.spacing / 2) {
            var row = view.indexAt(0, y)
            if (row !== -1)
                return row
        }
        return -1
    }

    // Jumps to the end, then makes the last row current: the row is built
    // once, in view. Made current first, out of view, the list would build
    // it there and build it again when a highlight move brought it in.
    function showLast() {
        view.positionViewAtEnd()
        view.currentIndex = view.count - 1
    }

    ListView {
        id: view
        objectName: "msgListView"

        // New rows follow the end.
        property bool proIsBottom: true
        // Rows that arrived below the visible part.
        property var proUnread: 0
        // The first row below the visible part, or the count at the end.
        property var proCurrentIndex: 0

        anchors.fill: parent
        anchors.topMargin: page.topMarin
        model: page.listViewModel
        clip: true
        spacing: 20
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 200
        highlightMoveVelocity: -1
        header: Item {
            height: 10
        }

        ScrollBar.vertical: CommonScrollBar {
        }

        delegate: Loader {
            // Read by name by the loaded kind view.
            property real proMaxWidth: page.itemMaxWidth
            property var proNicknameTaillight: nicknameTaillight
            property var proListViewModel: page.listViewModel

            source: qmlUrl
        }

        onFlickStarted: proIsBottom = false
        onFlickEnded: page.updateUnread(true)
        // Counted once the view has laid out the rows of its new position.
        onContentYChanged: {
            if (mainView.chatRoomVisible)
                Qt.callLater(page.updateUnread, false)
        }
        onHeightChanged: Qt.callLater(page.updateUnread, false)
    }

    Connections {
        target: page.listViewModel ? page.listViewModel : null
        // A model of another kind (a plain list) has no sigadd.
        ignoreUnknownSignals: true
        function onSigadd() {
            if (!view.proIsBottom) {
                view.proUnread += 1
                readMore.visible = true
            } else {
                page.showLast()
            }
        }
    }

    Connections {
        target: RoomInputAreaQmlModel
        function onSigMsgSended() {
            page.showLast()
        }
    }

    Connections {
        target: mainView
        function onRoomUpdate() {
            view.proIsBottom = true
            view.proUnread = 0
            readMore.visible = false
        }
    }

    Rectangle {
        id: readMore
        objectName: "readMore"

        width: 100
        height: 26
        radius: 13
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        color: "#FF16AEF0"
        visible: false

        CommonText {
            objectName: "readMoreText"
            anchors.centerIn: parent
            text: view.proUnread <= 99 ? view.proUnread + qsTr("条消息") : qsTr("99+条消息")
            color: "white"
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                view.cancelFlick()
                view.proIsBottom = true
                page.showLast()
                view.proUnread = 0
                readMore.visible = false
            }
        }
    }
}
