import QtQuick 2.12
import "qrc:/qml/Common"

// The noble banner of the aircraft banner: who became which noble, and where;
// a click leads to the promotion (the room, or the noble page).
Item {
    id: root

    readonly property color highlight: "#FFFFF385"

    width: 347
    height: AircraftBannerModel.isWholeNoble ? 84 : 64

    CommonAnimateImage {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        cacheSource: AircraftBannerModel.backGround
        playing: root.visible
    }

    Row {
        anchors.fill: parent
        anchors.rightMargin: AircraftBannerModel.isWholeNoble ? 65 : 50

        Item {
            id: nobleLine

            width: parent.width - link.width - next.width
            height: parent.height

            Loader {
                anchors.fill: parent
                sourceComponent: AircraftBannerModel.isWholeNoble ? wholeLine : shortLine
            }
        }

        Text {
            id: link
            objectName: "link"

            anchors.verticalCenter: parent.verticalCenter
            text: AircraftBannerModel.canJump ? qsTr("前往围观") : qsTr("了解详情")
            color: "white"
            font.pixelSize: 12
        }

        Image {
            id: next

            width: 12
            height: 12
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/resource/common/icon_next_16.png"
        }
    }

    Component {
        id: wholeLine

        Item {
            AnimationAvaItem {
                id: ava

                x: 12
                width: 37
                height: 37
                anchors.verticalCenter: parent.verticalCenter
                avaImageSource: AircraftBannerModel.fromAvatar
            }

            Column {
                anchors.left: ava.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Text {
                    objectName: "nobleName"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: AircraftBannerModel.fromNickName
                    color: root.highlight
                    font.family: "Alibaba PuHuiTi M"
                    font.pixelSize: 14
                    elide: Text.ElideRight
                }

                Row {
                    objectName: "wholeLine"
                    spacing: 2

                    NobleLineText {
                        visible: !AircraftBannerModel.isSuperNoble && AircraftBannerModel.roomId !== ""
                        text: qsTr("在")
                    }

                    NobleLineText {
                        visible: !AircraftBannerModel.isSuperNoble && AircraftBannerModel.roomId !== ""
                        width: Math.min(implicitWidth, 60)
                        elide: Text.ElideRight
                        color: root.highlight
                        text: AircraftBannerModel.isCurrentRoom ? qsTr("本房间") : AircraftBannerModel.roomTitle
                    }

                    NobleLineText {
                        text: AircraftBannerModel.actionDesc
                    }

                    NobleLineText {
                        visible: AircraftBannerModel.isSuperNoble
                        color: root.highlight
                        font.family: "Alibaba PuHuiTi M"
                        text: "No." + AircraftBannerModel.superNo + qsTr("超皇贵族")
                    }

                    NobleLineText {
                        visible: AircraftBannerModel.isSuperNoble
                        text: qsTr("恭喜TA！")
                    }

                    NobleLineText {
                        visible: !AircraftBannerModel.isSuperNoble
                        color: root.highlight
                        text: AircraftBannerModel.nobleName
                    }
                }
            }
        }
    }

    Component {
        id: shortLine

        Row {
            objectName: "shortLine"
            leftPadding: 16
            spacing: 2

            NobleLineText {
                objectName: "shortNickName"
                width: Math.min(implicitWidth, 75)
                elide: Text.ElideRight
                anchors.verticalCenter: parent.verticalCenter
                color: root.highlight
                font.family: "Alibaba PuHuiTi M"
                text: AircraftBannerModel.fromNickName
            }

            NobleLineText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("在")
            }

            NobleLineText {
                anchors.verticalCenter: parent.verticalCenter
                color: root.highlight
                text: qsTr("本房间")
            }

            NobleLineText {
                anchors.verticalCenter: parent.verticalCenter
                text: AircraftBannerModel.actionDesc
            }

            NobleLineText {
                anchors.verticalCenter: parent.verticalCenter
                color: root.highlight
                text: AircraftBannerModel.nobleName
            }
        }
    }

    MouseArea {
        objectName: "nobleArea"
        anchors.fill: parent
        anchors.margins: 10
        cursorShape: Qt.PointingHandCursor
        onClicked: AircraftBannerModel.onNobleBannerClicked()
    }
}
