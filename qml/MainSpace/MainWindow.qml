import QtQuick 2.12
import QMLUtils 1.0
import "./SystemSetting"
import "./OrderRecord"
import "./BossOrderRecord"
import "./BeginnerGuide"

// The root of the main window: the title bar over the main view. Every click
// in it is reported to the host; the host's signals open the guild, order and
// premium-dispatch windows.
Item {
    id: root

    // The picture viewer, created once the window is complete.
    property var bigImg

    Component.onCompleted: {
        var viewer = Qt.createComponent("qrc:/qml/MainSpace/CheckBigMap.qml")
        bigImg = viewer.createObject(null)
    }
    Component.onDestruction: {
        if (bigImg)
            bigImg.destroy()
    }

    QmlMouseFilter {
        objectName: "mouseFilter"
        anchors.fill: parent
        onMousePressed: mainWindow.sigWindowClick()

        // Lies under everything so that the filter sees a press on a bare
        // spot too; it lets the press go on, so the title bar still drags.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onPressed: mouse.accepted = false
        }

        MainWindowTitleBar {
            id: titleBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
        }

        MainView {
            id: mainview
            objectName: "mainview"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: titleBar.bottom
            anchors.bottom: parent.bottom
        }

        VurAdirGuide {
            id: vurAdirGuide
            objectName: "vurAdirGuide"
        }
    }

    ToastView {
        id: toast
    }

    MyGuildView {
        id: myGuild
        objectName: "myGuild"
    }

    InviteGuildView {
        id: inviteGuild
        objectName: "inviteGuild"
    }

    OrderRecord {
        id: orderRecord
        objectName: "orderRecord"
    }

    BossOrderRecord {
        id: bossOrderRecord
        objectName: "bossOrderRecord"
    }

    Connections {
        target: mainWindow
        function onSigShowMyGuid() {
            myGuild.showAndActive()
        }
        function onSigShowInviteGuid() {
            inviteGuild.showAndActive()
        }
        function onSigShowOrderRecord() {
            orderRecord.showAndActive()
        }
        function onSigShowBossOrderRecord() {
            bossOrderRecord.showAndActive()
        }
        function onSigShowVurAdirGuid(guideVisible) {
            vurAdirGuide.showAndActive()
            vurAdirGuide.visible = guideVisible
        }
    }
}
