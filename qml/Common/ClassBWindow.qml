import QtQuick 2.12
import QtGraphicalEffects 1.12
import QMLUtils 1.0
import "FrameLayout.js" as FrameLayout

// An in-window dialog panel. On its first show it moves into `parentComponet`
// (a large item of the main window), then floats above the other panels,
// can be dragged by its title row and never leaves that item. Presses and
// hovering never reach the views under it.
MouseArea {
    id: root

    property string backColor: "#FF292A2F"
    property string titleBarColor: "transparent"
    property string windowTitle: qsTr("这是窗口")
    property string titlebarTextColor: "#FFA2A3A5"
    property int titleBarHeight: 40
    // True until the panel has been shown once.
    property bool firstShow: true
    property bool cuttingLineVisible: true
    property string closeBtnIcon: "qrc:/resource/common/icon_topbar_close.png"
    property string closeBtnIconHovered: "qrc:/resource/common/icon_topbar_close_hover.png"
    property Item client
    property Item background
    property bool autoSizeByClient: false
    // The main window document's main view, when the panel is declared in its tree.
    property var parentComponet: typeof mainview === "undefined" ? null : mainview
    property int titleBarTextFont: 14
    property bool titleTextBold: false

    signal closed()

    function show() {
        visible = true
        // Also when the declaring view is hidden, so `visible` did not change.
        enterParent()
        if (parentComponet) {
            x = (parentComponet.width - width) / 2
            y = (parentComponet.height - height) / 2
        }
        z = ZOrderManager.onWindowShow()
    }

    function close() {
        visible = false
        closed()
    }

    function enterParent() {
        if (!firstShow)
            return
        if (parentComponet)
            state = "reparented"
        firstShow = false
    }

    function clamp(value, room) {
        return Math.max(0, Math.min(value, room))
    }

    visible: false
    hoverEnabled: true
    width: autoSizeByClient && client ? client.width : 400
    height: autoSizeByClient && client ? client.height + titleBarHeight : 500

    states: State {
        name: "reparented"
        ParentChange {
            target: root
            parent: root.parentComponet
        }
    }

    onVisibleChanged: {
        if (!visible)
            return
        enterParent()
        z = ZOrderManager.onWindowShow()
    }
    // A press on the panel's own area; presses on its controls reach the filter below.
    onPressed: z = ZOrderManager.onWindowShow()
    onXChanged: {
        if (parent && x !== clamp(x, parent.width - width))
            x = clamp(x, parent.width - width)
    }
    onYChanged: {
        if (parent && y !== clamp(y, parent.height - height))
            y = clamp(y, parent.height - height)
    }
    onClientChanged: FrameLayout.place(client, clientArea, !autoSizeByClient)
    onAutoSizeByClientChanged: FrameLayout.place(client, clientArea, !autoSizeByClient)
    onBackgroundChanged: FrameLayout.place(background, backgroundArea, true)
    Component.onCompleted: {
        FrameLayout.place(background, backgroundArea, true)
        FrameLayout.place(client, clientArea, !autoSizeByClient)
    }

    DropShadow {
        anchors.fill: parent
        source: frame
        color: "#55000000"
        samples: 64
        horizontalOffset: 0
        verticalOffset: 0
        transparentBorder: true
    }

    // Sees every press inside the panel and lets it through to the controls.
    QmlMouseFilter {
        anchors.fill: parent
        onMousePressed: root.z = ZOrderManager.onWindowShow()

        Rectangle {
            id: frame
            anchors.fill: parent
            color: root.backColor
            clip: true

            Item {
                id: backgroundArea
                anchors.fill: parent
            }

            TitleBar {
                id: titleRow
                objectName: "titleBar"
                height: root.titleBarHeight
                targetWindow: root
                title: root.windowTitle
                titleFont: root.titleBarTextFont
                titleTextColor: root.titlebarTextColor
                bkColor: root.titleBarColor
                fontWeight: root.titleTextBold ? Font.Bold : Font.Medium

                CommonButton {
                    objectName: "closeButton"
                    width: 28
                    height: 28
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    backImageNormal: root.closeBtnIcon
                    backImageHover: root.closeBtnIconHovered
                    onClicked: root.close()
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    anchors.bottom: parent.bottom
                    color: "#0DFFFFFF"
                    visible: root.cuttingLineVisible
                }
            }

            Item {
                id: clientArea
                objectName: "clientArea"
                y: root.titleBarHeight
                width: parent.width
                height: parent.height - root.titleBarHeight
            }
        }
    }
}
