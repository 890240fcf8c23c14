import QtQuick 2.12
import QtGraphicalEffects 1.12

// A rectangle whose four corners take their own radii: `radiuses` lists them
// as top-left, top-right, bottom-left, bottom-right (missing ones are square).
Item {
    id: root

    property color color: "white"
    property var radiuses: []

    function radiusOf(corner) {
        return radiuses && corner < radiuses.length ? radiuses[corner] : 0
    }

    Rectangle {
        id: fill
        anchors.fill: parent
        color: root.color
        visible: false
    }

    // Each quarter shows the matching corner of a full-size rounded rectangle;
    // the two bars close the seams between the quarters.
    Item {
        id: mask
        anchors.fill: parent
        visible: false

        Repeater {
            model: 4

            Item {
                x: (index % 2) * root.width / 2
                y: Math.floor(index / 2) * root.height / 2
                width: root.width / 2
                height: root.height / 2
                clip: true

                Rectangle {
                    x: -parent.x
                    y: -parent.y
                    width: root.width
                    height: root.height
                    radius: root.radiusOf(index)
                    color: "black"
                }
            }
        }

        Rectangle {
            y: root.height / 2 - 1
            width: root.width
            height: 2
            color: "black"
        }

        Rectangle {
            x: root.width / 2 - 1
            width: 2
            height: root.height
            color: "black"
        }
    }

    OpacityMask {
        anchors.fill: parent
        source: fill
        maskSource: mask
    }
}
