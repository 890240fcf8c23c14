import QtQuick 2.12
import "../../Common"

// The room's top three contributors, one page per ranking, turning every
// 18 seconds; a click opens the ranking of the page shown.
Rectangle {
    id: root

    width: 133
    height: 38
    radius: 19
    color: "#1AFFFFFF"
    visible: RankTopThreeQmlModel.isVisible && !RoomTitileBarQmlModel.isPremadeMode

    BannerView {
        id: banner
        objectName: "rankBanner"

        anchors.fill: parent
        model: RankTopThreeQmlModel.topTreeListData
        timerInterval: 18000

        delegate: Item {
            id: page

            width: 133
            height: 38

            // Each later avatar lies over the earlier one; the medals lie
            // over all three.
            readonly property var places: [
                { x: 7, avatar: ava0, medal: "qrc:/resource/chatroom/roomEffect/sticker_no.1.png",
                  medalSize: 28, medalOffset: -4 },
                { x: 22, avatar: ava1, medal: "qrc:/resource/chatroom/roomEffect/sticker_no.2.png",
                  medalSize: 25, medalOffset: 0 },
                { x: 41, avatar: ava2, medal: "qrc:/resource/chatroom/roomEffect/sticker_no.3.png",
                  medalSize: 25, medalOffset: 0 }
            ]

            Repeater {
                model: page.places

                delegate: AvaItem {
                    objectName: "avatar" + index
                    x: modelData.x
                    y: 7
                    width: 24
                    height: 24
                    avaImageSource: modelData.avatar
                }
            }

            Repeater {
                model: page.places

                delegate: Image {
                    objectName: "medal" + index
                    x: modelData.x + modelData.medalOffset
                    y: 7 + modelData.medalOffset
                    width: modelData.medalSize
                    height: modelData.medalSize
                    source: modelData.medal
                }
            }

            Text {
                x: 73
                anchors.verticalCenter: parent.verticalCenter
                text: rankText
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 12
                font.weight: Font.Medium
            }

            Image {
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                source: "qrc:/resource/common/icon_textmore_white.png"
            }

            // Over the avatars, which take clicks of their own.
            MouseArea {
                objectName: "rankPage"

                anchors.fill: parent
                z: 10
                onClicked: RankTopThreeQmlModel.onRankClicked(index)
            }
        }
    }
}
