import QtQuick 2.12
import QtQuick.Window 2.12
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

    // The windows the host's signals open are hidden at start: each is built
    // in the background once the main window has shown its first frame, or at
    // once (finishing a build under way) when it is first asked for.
    QtObject {
        id: startUp

        property bool firstFrameShown: false

        function open(loader) {
            loader.asynchronous = false
            loader.active = true
            loader.item.showAndActive()
        }
    }

    Connections {
        target: root.Window.window
        enabled: !startUp.firstFrameShown
        function onFrameSwapped() {
            startUp.firstFrameShown = true
        }
    }

    Loader {
        id: myGuild
        active: startUp.firstFrameShown
        asynchronous: true
        sourceComponent: Component {
            MyGuildView {
                objectName: "myGuild"
            }
        }
    }

    Loader {
        id: inviteGuild
        active: startUp.firstFrameShown
        asynchronous: true
        sourceComponent: Component {
            InviteGuildView {
                objectName: "inviteGuild"
            }
        }
    }

    Loader {
        id: orderRecord
        active: startUp.firstFrameShown
        asynchronous: true
        sourceComponent: Component {
            OrderRecord {
                objectName: "orderRecord"
            }
        }
    }

    Loader {
        id: bossOrderRecord
        active: startUp.firstFrameShown
        asynchronous: true
        sourceComponent: Component {
            BossOrderRecord {
                objectName: "bossOrderRecord"
            }
        }
    }

    Connections {
        target: mainWindow
        function onSigShowMyGuid() {
            startUp.open(myGuild)
        }
        function onSigShowInviteGuid() {
            startUp.open(inviteGuild)
        }
        function onSigShowOrderRecord() {
            startUp.open(orderRecord)
        }
        function onSigShowBossOrderRecord() {
            startUp.open(bossOrderRecord)
        }
        function onSigShowVurAdirGuid(guideVisible) {
            vurAdirGuide.showAndActive()
            vurAdirGuide.visible = guideVisible
        }
    }
}
