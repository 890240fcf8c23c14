import QtQuick 2.12

// The dispatch room's button that opens the category panel. It is disabled
// while the panel is open: the press that lands on it then is the one that
// closes the panel from outside, and must not open it again.
Rectangle {
    id: root

    // The room page's category panel; null until it has loaded.
    readonly property var panel: categoryPanel.item
    readonly property bool panelOpened: panel !== null && panel !== undefined && panel.opened

    width: 72
    height: 28
    radius: 19
    color: "#1AFFFFFF"
    visible: DispatchAreaQmlModel.visible
    enabled: !panelOpened

    Text {
        anchors.centerIn: parent
        text: qsTr("派单品类")
        color: "white"
        font.pixelSize: 12
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onPressed: {
            if (!root.panel)
                return
            if (root.panel.opened)
                root.panel.close()
            else
                root.panel.open()
        }
    }
}
