import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import ".."

// After a successful voice order: talents recommended to the boss for the
// boss's own room. Declining closes it; inviting leaves it to the model.
RoomPagePopup {
    id: root

    // Grows with the talents from two to four rows; more rows scroll.
    function heightFor(count) {
        return Math.max(290, Math.min(406, 290 - 112 + 58 * count - 4))
    }

    width: 312
    height: heightFor(voiceGuideModel.count)

    Item {
        anchors.fill: parent

        CommonText {
            id: heading
            y: 24
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("下单成功")
            color: "#FFD4D4D5"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 16
        }

        CommonText {
            id: subheading
            anchors.top: heading.bottom
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("推荐邀请达人进入小窝为你服务~")
            color: "#FFA2A3A5"
            font.family: "Alibaba PuHuiTi R"
            font.pixelSize: 16
        }

        ListView {
            id: talents
            objectName: "talents"

            anchors.top: subheading.bottom
            anchors.topMargin: 24
            anchors.bottom: buttons.top
            width: parent.width
            spacing: 4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: voiceGuideModel.guideList

            ScrollBar.vertical: CommonScrollBar {}

            delegate: Item {
                width: ListView.view.width
                height: 54

                AvaItem {
                    y: 2
                    width: 36
                    height: 36
                    avaImageSource: avatar
                }

                Item {
                    x: 48
                    width: 147
                    height: parent.height

                    PlainText {
                        objectName: "nickname"
                        width: parent.width
                        text: nickname
                        color: "#FFE8E8E9"
                        font.family: "Alibaba PuHuiTi R"
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }

                    CommonImage {
                        y: 24
                        height: 14
                        fillMode: Image.PreserveAspectFit
                        smooth: true
                        imageCrop: false
                        cacheSource: tagUrl
                    }
                }

                // The price sits between two fillers, in the row's right part.
                Item {
                    x: 195
                    width: parent.width - x
                    height: parent.height

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 2

                        PlainText {
                            objectName: "priceDesc"
                            y: 10
                            text: priceDesc
                            color: "#FFD4D4D5"
                            font.family: "DIN Alternate Bold"
                            font.pixelSize: 16
                        }

                        CommonText {
                            y: 9
                            text: qsTr("钻石")
                            color: "#FFD4D4D5"
                            font.pixelSize: 14
                        }
                    }
                }
            }
        }

        // Spans the whole pop-up, outside the side padding.
        Item {
            id: buttons

            x: -root.leftPadding
            width: root.width
            height: 80
            anchors.bottom: parent.bottom
            anchors.bottomMargin: -root.bottomPadding

            Button2 {
                objectName: "refuseButton"
                x: 32
                width: 96
                height: 32
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("暂不邀请")
                font.pixelSize: 14
                radius: 16
                normalBackgroundColor: "#FF292A2F"
                normalBorderColor: "#FF747578"
                normalTextColor: "#FFD4D4D5"
                onClicked: {
                    root.close()
                    voiceGuideModel.refuseInvite()
                }
            }

            Button2 {
                objectName: "inviteButton"
                x: 144
                width: 137
                height: 32
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("邀请并进入小窝")
                font.pixelSize: 14
                radius: 16
                borderWidth: 0
                normalBackgroundColor: "#FF16AEF0"
                normalTextColor: "white"
                onClicked: voiceGuideModel.inviteEnterRoom()
            }
        }
    }
}
