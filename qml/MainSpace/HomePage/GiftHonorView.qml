import QtQuick 2.12
import "../../Common"

// The gift honours of a profile: one card per honour with its name and an
// optional description; album honours open their album. An empty list says
// so.
Item {
    id: root

    // The honours shown: rows `icon`, `name`, `desc`, `isAlbum`, `scheme`.
    property var giftHonorModel

    ScalableGridView {
        id: grid

        objectName: "honorGrid"
        x: 32
        y: 16
        width: root.width - 64
        height: root.height - y
        maxColumns: 9
        maxItemWidth: 170
        model: root.giftHonorModel

        delegate: Item {
            id: honor

            objectName: "honor" + index
            width: grid.curItemWidth
            height: width + 9 + nameText.height + (descText.visible ? 2 + descText.height : 0)

            Rectangle {
                id: card

                width: honor.width
                height: width
                radius: 12
                color: "#FF202129"

                CommonImage {
                    objectName: "honorIcon"
                    anchors.fill: parent
                    anchors.margins: 26
                    fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(width, height)
                    cacheSource: model.icon
                }

                MouseArea {
                    objectName: "honorArea"
                    anchors.fill: parent
                    anchors.margins: 26
                    enabled: model.isAlbum
                    cursorShape: Qt.PointingHandCursor
                    onClicked: giftModel.albumClicked(model.scheme)
                }
            }

            CommonText {
                id: nameText

                objectName: "honorName"
                y: card.height + 9
                width: honor.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: model.name
                color: "#E8E8E9"
                font.pixelSize: 16
            }

            CommonText {
                id: descText

                objectName: "honorDesc"
                y: nameText.y + nameText.height + 2
                width: honor.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                visible: model.desc !== undefined && model.desc !== ""
                text: model.desc !== undefined ? model.desc : ""
                color: "#A2A3A5"
                font.pixelSize: 14
                font.weight: Font.Medium
            }
        }
    }

    Column {
        objectName: "emptyHint"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 128
        spacing: 12
        visible: root.honorCount() === 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/resource/main/gift_honor_empty.png"
        }

        CommonText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "这里空空的呢~"
            color: "#46474B"
            font.pixelSize: 14
            font.weight: Font.Medium
        }
    }

    function honorCount() {
        var model = root.giftHonorModel
        if (!model)
            return 0
        if (model.count !== undefined)
            return model.count
        return model.length !== undefined ? model.length : 0
    }
}
