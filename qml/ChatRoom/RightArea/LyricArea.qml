import QtQuick 2.12
import "../../Common"

// The current lyric lines under the mini player, or a thin strip while
// lyrics are off.
Item {
    id: root

    property bool lyricVisible: MusicLogicHandler.showLyric

    implicitWidth: 1000
    height: lyricVisible ? 104 : 24

    Behavior on height {
        NumberAnimation {
            duration: 150
            easing.type: Easing.OutQuad
        }
    }

    ListView {
        id: lines
        objectName: "lines"

        anchors.fill: parent
        anchors.topMargin: 21
        anchors.bottomMargin: 21
        anchors.leftMargin: 17
        anchors.rightMargin: 17
        clip: true
        spacing: 8
        interactive: false
        visible: root.lyricVisible
        model: root.lyricVisible ? MusicLogicHandler.lyricModel : null
        currentIndex: MusicLogicHandler.currentLyricIndex
        // The current line stays at the top.
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: 0
        highlightMoveDuration: 700
        highlightMoveVelocity: -1

        delegate: ScrollingText {
            width: lines.width
            height: 27
            fontSize: 20
            textHorizentalAlign: true
            textStr: model.Content
            textColor: ListView.isCurrentItem ? "#16AEF0" : "#435957"
            textActive: ListView.isCurrentItem
        }
    }
}
