import QtQuick 2.12
import QtQuick.Window 2.12
import QMLUtils 1.0
import "./BeginnerGuide"

// The root of the main window: the title bar over the main view. Every click
// in it is reported to the host; the host's signals open the guild, order and
// premium-dispatch windows.
Item {
    id: root

    // The picture viewer, made when the first picture is to be shown (a
    // window the user may never open costs start-up time and memory).
    property var bigImg

    Component.onDestruction: {
        if (bigImg)
            bigImg.destroy()
    }

    Connections {
        target: QmlSignalManager
        enabled: !root.bigImg
        function onShowBigImage(imgUrl) {
            var viewer = Qt.createComponent("qrc:/qml/MainSpace/CheckBigMap.qml")
            root.bigImg = viewer.createObject(null)
            root.bigImg.showImage(imgUrl)
        }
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

    // The toast window, made with the first toast.
    Loader {
        id: toast
        objectName: "toastWindow"
        active: false
        source: "qrc:/qml/MainSpace/ToastView.qml"
    }

    Connections {
        target: QmlSignalManager
        enabled: !toast.item
        function onShowToast(text, title, type) {
            toast.active = true
            toast.item.showToast(text, title, type)
        }
    }

    // The windows the host's signals open are hidden at start: each is built
    // in the background once the main window has shown its first frame, or at
    // once (finishing a build under way) when it is first asked for. Loaded
    // by address, so their types are read only then, not with this document.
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
        source: "qrc:/qml/MainSpace/SystemSetting/MyGuildView.qml"
        onLoaded: item.objectName = "myGuild"
    }

    Loader {
        id: inviteGuild
        active: startUp.firstFrameShown
        asynchronous: true
        source: "qrc:/qml/MainSpace/SystemSetting/InviteGuildView.qml"
        onLoaded: item.objectName = "inviteGuild"
    }

    Loader {
        id: orderRecord
        active: startUp.firstFrameShown
        asynchronous: true
        source: "qrc:/qml/MainSpace/OrderRecord/OrderRecord.qml"
        onLoaded: item.objectName = "orderRecord"
    }

    Loader {
        id: bossOrderRecord
        active: startUp.firstFrameShown
        asynchronous: true
        source: "qrc:/qml/MainSpace/BossOrderRecord/BossOrderRecord.qml"
        onLoaded: item.objectName = "bossOrderRecord"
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
