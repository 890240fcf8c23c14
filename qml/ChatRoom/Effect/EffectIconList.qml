import QtQuick 2.12
import "qrc:/qml/Common"

// The badges before a name in an entry banner, one per model row, sized by
// its kind; `mainWidth` is what the row takes, so a banner can add it up.
Item {
    id: root

    // Rows: iconType, iconUrl, superKindNo.
    property var iconModel
    property var mainWidth: row.width

    width: row.width
    height: row.height

    Component {
        id: picture

        CommonImage {
            property int kind
            property string url

            width: kind === 1 ? 32 : (kind === 2 || kind === 3 ? 15 : implicitWidth)
            height: kind === 1 ? 16 : (kind === 2 || kind === 3 ? 18 : implicitHeight)
            imageCrop: false
            cacheSource: url
        }
    }

    Component {
        id: diamond

        DiamondLevelTag {
            width: 52
            height: 14
        }
    }

    Component {
        id: noble

        NobleTag {
            width: 15
            height: 18
        }
    }

    // A super noble's badge keeps its own size: the rank plate runs beside it.
    Component {
        id: superNoble

        NobleTag {
            isSuper: true
        }
    }

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        Repeater {
            model: root.iconModel

            Loader {
                id: entry

                readonly property int kind: model.iconType
                readonly property string url: model.iconUrl
                readonly property int rank: model.superKindNo

                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: kind === 4 ? diamond : kind === 5 ? noble : kind === 6 ? superNoble : picture

                onLoaded: {
                    if (kind === 4) {
                        item.url = Qt.binding(function() { return entry.url })
                    } else if (kind === 5 || kind === 6) {
                        item.url = Qt.binding(function() { return entry.url })
                        item.rank = Qt.binding(function() { return entry.rank })
                    } else {
                        item.kind = kind
                        item.url = Qt.binding(function() { return entry.url })
                    }
                }
            }
        }
    }
}
