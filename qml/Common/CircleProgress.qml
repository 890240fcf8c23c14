import QtQuick 2.12
import QtGraphicalEffects 1.12

// A ring filled to `progress` by a conical gradient, clockwise or counter-
// clockwise from the top; changes of the progress are animated.
Item {
    id: root

    property bool clockwise: true
    property int barWidth: 2
    property color foregroundColor: "#FF51CAFF"
    property color backgroundColor: "#FFCFE0FF"
    property real minValue: 0
    property real maxValue: 100
    property real value: 50
    // The share of the range reached, kept within the ring (an empty range is 0).
    property real progress: maxValue > minValue
                            ? Math.max(0, Math.min(1, (value - minValue) / (maxValue - minValue)))
                            : 0

    width: 32
    height: 32

    Behavior on progress {
        NumberAnimation { duration: 150 }
    }

    Rectangle {
        id: ring
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: "transparent"
        border.width: root.barWidth
        border.color: root.backgroundColor
        visible: false
    }

    ConicalGradient {
        anchors.fill: parent
        source: ring
        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.clockwise ? root.foregroundColor : root.backgroundColor
            }
            GradientStop {
                position: root.clockwise ? root.progress - 0.00001 : 1 - root.progress - 0.00001
                color: root.clockwise ? root.foregroundColor : root.backgroundColor
            }
            GradientStop {
                position: root.clockwise ? root.progress + 0.00001 : 1 - root.progress + 0.00001
                color: root.clockwise ? root.backgroundColor : root.foregroundColor
            }
            GradientStop {
                position: 1
                color: root.clockwise ? root.backgroundColor : root.foregroundColor
            }
        }
    }
}
