import QtQuick 2.12
import QtQuick.Controls 2.12

// A thin horizontal scroll bar whose handle shows only while the bar is
// hovered or dragged and the content does not fit, then fades away.
ScrollBar {
    id: bar

    property int scrollHeight: 4
    property string color: "#1AFFFFFF"

    orientation: Qt.Horizontal
    hoverEnabled: true
    active: hovered || pressed

    contentItem: Rectangle {
        implicitHeight: bar.scrollHeight
        radius: bar.scrollHeight / 2
        color: bar.color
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
