import QtQuick 2.12
import QtQuick.Layouts 1.12
import QtGraphicalEffects 1.12
import "../../Common"
import "../Game"
import "./SeatArea"
import "./Toolbar"

// The left column of the room page: the title bar, the seats, the play area
// and the tool bar over the room background, whose lower part is blurred
// behind the play area; on top, the dispatch-hall buttons, the top three
// contributors, the game tray and the blind-date pairing animation.
Item {
    id: root

    CommonImage {
        id: backImage

        anchors.fill: parent
        cacheSource: RoomLeftQmlModel.backImage
        fillMode: Image.PreserveAspectCrop
    }

    Rectangle {
        anchors.fill: parent
        color: "#26000000"
    }

    // The blur is as large as the column and shifted up by the panel's
    // offset, so the blurred picture lines up with the sharp one above it.
    Item {
        id: lowerPanel
        objectName: "lowerPanel"

        y: seat.height + titleBar.height + 16
        width: 425
        height: Math.max(0, root.height - y)
        clip: true

        FastBlur {
            y: -lowerPanel.y
            width: root.width
            height: root.height
            source: backImage
            radius: 45
        }

        // 16 taller than the panel: only the upper corners are rounded.
        Rectangle {
            width: parent.width
            height: parent.height + 16
            radius: 16
            color: "#26000000"
        }

        Rectangle {
            width: parent.width
            height: parent.height + 16
            radius: 16
            color: "#20FFFFFF"
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Above the seats: the snap room's counter hangs below the bar.
        RoomTitleBar {
            id: titleBar
            objectName: "titleBar"

            z: 1
        }

        SeatArea {
            id: seat
            objectName: "seat"
        }

        Item {
            Layout.preferredHeight: 16
        }

        RoomPlayArea {
            id: play
            objectName: "play"

            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Loader {
            objectName: "toolBar"

            Layout.fillWidth: true
            Layout.preferredHeight: 50
            asynchronous: true
            sourceComponent: Component {
                RoomToolBar {
                }
            }
        }
    }

    Row {
        objectName: "dispatchButtons"

        anchors.top: parent.top
        anchors.topMargin: 17
        anchors.right: parent.right
        anchors.rightMargin: 16
        spacing: 8
        visible: DispatchAreaQmlModel.visible

        CategoryBar {
            id: categoryBar
            objectName: "categoryBar"
        }

        DispatchBar {
            id: dispatchBar
            objectName: "dispatchBar"
        }
    }

    RankTopThree {
        objectName: "rankTopThree"

        x: 276
        y: 12
    }

    GameTray {
        x: 18
        y: 79
    }

    Loader {
        objectName: "blindPKPairs"

        anchors.fill: parent
        asynchronous: true
        // Switched by active, the source following: a source emptied while the
        // page is still being built would leave the Loader asking for an empty
        // address once it completes.
        active: blindPKModel.animVisible
        source: active ? "qrc:/qml/ChatRoom/PopupWindow/BlindPKPairs.qml" : ""
    }
}
