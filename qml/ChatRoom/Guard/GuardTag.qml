import QtQuick 2.12
import "../../Common"

// The guard medal after a nickname. It is drawn at `scaleFactor` times its
// design size (42 high) and scaled down to the height its user sets, so the
// texts stay sharp at every size.
Item {
    id: root

    property int level
    property string url
    property string fmName
    property string guardName
    property bool isGold: false
    property bool newTag: false
    property int scaleFactor: 3

    property string fmNameColor: isGold ? "#FFFFC03B" : "#FF69C5E4"
    property bool isSpecial: isGold && level === 30

    // Design size at scaleFactor, and the scale down to the set height.
    readonly property real designHeight: 42 * scaleFactor
    readonly property real drawScale: height / designHeight

    width: drawn.width * drawScale
    visible: url !== ""

    Item {
        id: drawn
        objectName: "drawn"

        width: textRow.width
        height: root.designHeight
        transform: Scale {
            origin.x: 0
            origin.y: 0
            xScale: root.drawScale
            yScale: root.drawScale
        }

        BorderImage {
            objectName: "background"
            anchors.fill: parent
            source: root.url
            cache: false
            border.left: 56 * root.scaleFactor
            border.right: 53 * root.scaleFactor
            layer.enabled: true
            layer.smooth: true
            layer.mipmap: true
        }

        Row {
            id: textRow
            objectName: "textRow"

            height: parent.height
            spacing: 6 * root.scaleFactor

            // The group name, centred in its slot; a special medal moves it right.
            Item {
                width: 54 * root.scaleFactor + fmNameText.x
                height: parent.height

                PlainText {
                    id: fmNameText
                    objectName: "fmNameText"
                    x: root.isSpecial ? 3 * root.scaleFactor : 0
                    width: 54 * root.scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: root.fmName
                    color: root.fmNameColor
                    font.family: "Alibaba PuHuiTi M"
                    font.pixelSize: 20 * root.scaleFactor
                }
            }

            Item {
                width: guardNameText.width + (root.level === 0 ? 12 * root.scaleFactor : 0)
                height: parent.height

                PlainText {
                    id: guardNameText
                    objectName: "guardNameText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.guardName
                    color: "#E6FFFFFF"
                    font.family: "Alibaba PuHuiTi M"
                    font.pixelSize: 24 * root.scaleFactor
                }
            }

            Item {
                objectName: "levelSlot"
                width: levelText.width + (root.isSpecial ? 15 : 12) * root.scaleFactor
                height: parent.height
                visible: root.level !== 0

                PlainText {
                    id: levelText
                    objectName: "levelText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.level
                    color: "#FFFFFFFF"
                    font.family: "DIN Alternate Bold"
                    font.pixelSize: 30 * root.scaleFactor
                }
            }
        }
    }

    Rectangle {
        objectName: "newDot"
        width: 6
        height: 6
        radius: 3
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: -2
        color: "#FFFF5151"
        visible: root.newTag
    }
}
