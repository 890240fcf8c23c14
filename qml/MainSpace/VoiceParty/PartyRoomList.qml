import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The party rooms as cards, as many columns as 381 pixels fit in the page;
// the quick-join card where the model puts an empty room id first. Reaching
// the end asks for more.
Flickable {
    id: root

    // The page's width, which sets the column count.
    property int pageWidth: width

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: grid.height
    ScrollBar.vertical: CommonScrollBar {}

    onContentYChanged: {
        if (contentHeight > 0 && contentY + height >= contentHeight)
            partyRooms.qryForMore()
    }

    ScalableGrid {
        id: grid
        objectName: "grid"

        columns: Math.max(1, Math.floor(root.pageWidth / 381))
        columnSpacing: 16
        rowSpacing: 16
        itemCount: partyRooms.roomCount

        Repeater {
            model: partyRooms

            delegate: Rectangle {
                id: card

                readonly property bool quickJoin: index === 0 && model.roomId === ""
                readonly property var avatars: model.seatAvatars
                readonly property int seats: model.seatCount

                objectName: "card" + index
                width: 365
                height: 148
                radius: 8
                color: "#FF202129"

                MouseArea {
                    objectName: "cardArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (card.quickJoin)
                            voiceParty.quickJoin()
                        else
                            voiceParty.joinParty(model.roomId, model.tagName)
                    }
                }

                Item {
                    objectName: "quickJoin"
                    anchors.fill: parent
                    visible: card.quickJoin

                    Image {
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/resource/main/quick_join.png"
                    }

                    CommonText {
                        x: 138
                        y: 44
                        text: qsTr("快速加入")
                        color: "#FF16AEF0"
                        font.family: "Alibaba PuHuiTi M"
                        font.pixelSize: 20
                    }

                    CommonText {
                        x: 138
                        y: 82
                        text: qsTr("随机匹配派对房间")
                        color: "#FF16AEF0"
                        font.pixelSize: 14
                    }
                }

                Item {
                    objectName: "room"
                    anchors.fill: parent
                    visible: !card.quickJoin

                    PlainText {
                        objectName: "title"
                        x: 20
                        y: 20
                        width: 250
                        elide: Text.ElideRight
                        text: model.roomTitle
                        color: "#FFD4D4D5"
                        font.pixelSize: 16
                    }

                    Rectangle {
                        anchors.right: parent.right
                        anchors.rightMargin: 34
                        y: 23
                        width: 52
                        height: 16
                        radius: 8
                        color: "#FF2F2C44"

                        PlainText {
                            anchors.centerIn: parent
                            text: model.tagName
                            color: model.tagColor || "#FFA2A3A5"
                            font.pixelSize: 10
                        }
                    }

                    AnimatedImage {
                        x: 20
                        y: 46
                        width: 20
                        height: 20
                        source: card.quickJoin ? "" : "qrc:/resource/main/in_room.apng"
                        // Waits while not shown: its frames would still make the window draw.
                        paused: !visible
                    }

                    Row {
                        x: 42
                        y: 46
                        spacing: 2

                        CommonText {
                            objectName: "online"
                            text: model.onlineCount + qsTr(" 人在线")
                            color: "#FF747578"
                            font.pixelSize: 13
                        }

                        Image {
                            y: 3
                            source: "qrc:/resource/main/icon_textmore.png"
                        }
                    }

                    Row {
                        objectName: "seats"
                        x: 20
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 20
                        spacing: 20

                        Repeater {
                            model: card.quickJoin ? 0 : Math.min(5, card.seats)

                            delegate: Image {
                                width: 48
                                height: 48
                                source: "qrc:/resource/main/party_seat.png"

                                AvaItem {
                                    anchors.fill: parent
                                    enabled: false
                                    avaImageSource: card.avatars && index < card.avatars.length ? card.avatars[index] : ""
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
