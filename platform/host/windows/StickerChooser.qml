import QtQuick 2.12

// A few stickers of the sample catalogue; a click sends one to the session.
PopupPanel {
    id: root
    objectName: "stickerChooser"

    readonly property var stickers: ["user_star", "user_moon", "noble_icon", "guard_tag", "novice_badge",
        "diamond_level", "room_party", "live_stage"]

    width: grid.width + 16
    height: grid.height + 16

    Grid {
        id: grid
        x: 8
        y: 8
        columns: 4
        spacing: 4

        Repeater {
            model: root.stickers

            Rectangle {
                objectName: "sticker" + index
                width: 56
                height: 56
                radius: 4
                color: area.containsMouse ? "#46474B" : "transparent"

                Image {
                    anchors.centerIn: parent
                    width: 44
                    height: 44
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/host/sample/" + modelData + ".png"
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        root.close()
                        imModelLayer.sendSticker("demo", modelData, "qrc:/host/sample/" + modelData + ".png")
                    }
                }
            }
        }
    }
}
