import QtQuick 2.12
import "../../../Common"

// A tile of a mode-choice window: the mode's picture over its name. The
// window, named `chooseModeWnd` and the root of the document placing the
// tile, holds the choice in `selectedIndex`.
Column {
    id: root

    property string modeSource: ""
    property string modeName: ""
    property int modeIndex: 0
    property bool currentSelected: chooseModeWnd.selectedIndex === modeIndex

    width: 52
    height: 72

    Item {
        width: 52
        height: 52

        Image {
            anchors.fill: parent
            source: root.modeSource
        }

        Image {
            objectName: "selectedOverlay"
            anchors.fill: parent
            opacity: 0.7
            visible: root.currentSelected
            source: "qrc:resource/chatroom/personRoom/select.png"
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: chooseModeWnd.selectedIndex = root.modeIndex
        }
    }

    CommonText {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.modeName
        color: "#D4D4D5"
        font.pixelSize: 12
    }
}
