import QtQuick 2.12
import QtQuick.Controls 2.12

// A thin vertical scroll bar whose handle shows only while the bar is hovered
// or dragged and the content does not fit, then fades away.
ScrollBar {
    id: bar

    property int scrollWidth: 5

    hoverEnabled: true
    active: hovered || pressed

    contentItem: Rectangle {
        implicitWidth: bar.scrollWidth
        radius: bar.scrollWidth / 2
        color: "#1AFFFFFF"
        opacity: 0

        states: State {
            name: "active"
            when: bar.active && bar.size < 1.0
            PropertyChanges { target: bar.contentItem; opacity: 0.75 }
        }

        transitions: Transition {
            from: "active"
            SequentialAnimation {
                PauseAnimation { duration: 450 }
                NumberAnimation { target: bar.contentItem; property: "opacity"; to: 0; duration: 200 }
            }
        }
    }
}
