import QtQuick 2.12
import "../../Common"

// The dispatch room's button that shows whether an order is being dispatched
// and opens the card of the current order under it. While the category panel
// is open the card waits: the panel reports its closing with
// `sigEnterRoomReady` of `OrderDataTransfer`, and the card opens then.
Item {
    id: root

    readonly property bool playing: DispatchAreaQmlModel.isplaying

    function showCard() {
        if (!DispatchAreaQmlModel.isplaying)
            return
        var panel = categoryPanel.item
        if (panel && panel.opened) {
            DispatchAreaQmlModel.afterShow = true
            return
        }
        DispatchAreaQmlModel.requestCurrentDispatch()
        card.open()
    }

    width: playing ? 96 : 72
    height: 28

    Rectangle {
        anchors.fill: parent
        radius: 19
        color: root.playing ? "transparent" : "#1AFFFFFF"
        clip: true

        AnimatedImage {
            objectName: "dispatchAnimation"

            anchors.fill: parent
            visible: root.playing
            fillMode: Image.PreserveAspectFit
            playing: root.playing
            source: root.playing ? "qrc:/resource/chatroom/dispaatchBar/dispatchBar.webp" : ""
        }
    }

    Row {
        anchors.centerIn: parent
        visible: root.playing

        Text {
            objectName: "playingText"

            width: 60
            anchors.verticalCenter: parent.verticalCenter
            text: "正在派单中"
            color: mouse.containsMouse ? "#FF16AEF0" : "white"
            font.pixelSize: 12
            font.weight: Font.Medium
        }

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            source: mouse.containsMouse ? "qrc:/resource/main/icon_textmore_hover.png"
                                        : "qrc:/resource/main/icon_textmore.png"
        }
    }

    Text {
        objectName: "idleText"

        anchors.centerIn: parent
        width: 55
        visible: !root.playing
        horizontalAlignment: Text.AlignHCenter
        text: "暂无派单"
        color: "#99FFFFFF"
        font.pixelSize: 12
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.showCard()
    }

    Connections {
        target: OrderDataTransfer
        function onSigEnterRoomReady() {
            root.showCard()
        }
    }

    DispatchArea {
        id: card
        objectName: "dispatchCard"

        x: (root.width - width) / 2
        y: root.height + 5
    }
}
