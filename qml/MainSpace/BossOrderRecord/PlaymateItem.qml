import QtQuick 2.12
import "../../Common"

// A past playmate: a vertical card on the home page's strip, or a
// horizontal row on the playmates page; both order the talent again.
Rectangle {
    id: root

    property bool proHorizontal: false
    property string proAva
    property string proName
    property string proIcon
    property string proUid
    property string proContent
    property string proOrderid
    property bool proOnline: true
    property int proIndex

    width: proHorizontal ? 400 : 102
    height: proHorizontal ? 80 : 162
    radius: proHorizontal ? 0 : 2
    color: proHorizontal ? "transparent" : "#333439"

    // The vertical card.
    Item {
        anchors.fill: parent
        visible: !root.proHorizontal

        AvaItem {
            objectName: "cardAvatar"
            x: 27
            y: 16
            width: 48
            height: 48
            avaImageSource: root.proAva
            onAvaClicekd: playmateModel.onAvaClicked(root.proUid)
        }

        Rectangle {
            objectName: "onlineDot"
            x: 63
            y: 52
            width: 10
            height: 10
            radius: 5
            color: "#FF1DD36D"
            visible: root.proOnline
        }

        PlainText {
            objectName: "cardName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 68
            width: Math.min(implicitWidth, 84)
            elide: Text.ElideRight
            text: root.proName
            color: "#A2A3A5"
            font.pixelSize: 14
        }

        Rectangle {
            objectName: "cardTag"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 93
            // 4 px of air on each side of the label, so the outline never cuts it.
            width: tagMetrics.tightBoundingRect.width + 8
            height: 16
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: "#A2A3A5"
            visible: root.proIcon !== ""

            TextMetrics {
                id: tagMetrics
                font.pixelSize: 10
                text: root.proIcon
            }

            PlainText {
                anchors.centerIn: parent
                text: root.proIcon
                color: "#A2A3A5"
                font.pixelSize: 10
            }
        }

        RadiusBlueButton {
            objectName: "cardAgainButton"
            x: 12
            y: 122
            width: 78
            height: 28
            textStr: qsTr("再找ta玩")
            horizonTextPadding: 0
            borderColorNormal: "transparent"
            backColorNormal: "#16AEF0"
            backColorHover: "#16AEF0"
            onClicked: BossOrderRecordModel.turn_writeorder_page(root.proUid, root.proOrderid, true, root.proIndex)
        }
    }

    // The horizontal row.
    Item {
        anchors.fill: parent
        visible: root.proHorizontal

        AvaItem {
            x: 16
            y: 16
            width: 48
            height: 48
            enabled: false
            avaImageSource: root.proAva
        }

        Row {
            x: 76
            y: 21
            spacing: 4

            PlainText {
                objectName: "rowName"
                anchors.verticalCenter: parent.verticalCenter
                text: root.proName
                color: "#A2A3A5"
                font.pixelSize: 14
            }

            CommonImage {
                anchors.verticalCenter: parent.verticalCenter
                height: 14
                width: implicitHeight > 0 ? implicitWidth * 14 / implicitHeight : 0
                fillMode: Image.PreserveAspectFit
                cacheSource: root.proHorizontal ? root.proIcon : ""
            }
        }

        PlainText {
            objectName: "rowContent"
            x: 76
            y: 43
            text: root.proContent
            color: "#FFA2A3A5"
            font.pixelSize: 12
            font.weight: Font.Medium
        }

        RadiusBlueButton {
            objectName: "rowAgainButton"
            x: 297
            y: 26
            width: 87
            height: 28
            textStr: qsTr("再找ta玩")
            horizonTextPadding: 0
            borderColorNormal: "transparent"
            backColorNormal: "#16AEF0"
            backColorHover: "#16AEF0"
            onClicked: BossOrderRecordModel.turn_writeorder_page(root.proUid, root.proOrderid, true, root.proIndex)
        }
    }
}
