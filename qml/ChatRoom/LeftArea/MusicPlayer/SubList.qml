import QtQuick 2.12
import "../../../Common"

// A titled block of song rows, shown only while it has rows.
Column {
    id: root

    property string icon: ""
    property string title: ""
    property bool titleVisible: true
    property var model
    property int count: rows.count
    property bool isStorage: false

    width: 400
    visible: count > 0

    Item {
        width: 400
        height: 44
        visible: root.titleVisible

        Image {
            x: 26
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            width: 16
            height: 16
            source: root.icon
        }

        PlainText {
            x: 48
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            text: root.title
            color: "#E6FFFFFF"
            font.pixelSize: 14
        }
    }

    Repeater {
        id: rows

        model: root.model
        delegate: MusicListItem {
            song: model
            rowIndex: index
            isStorage: root.isStorage
        }
    }
}
