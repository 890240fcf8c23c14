import QtQuick 2.12
import "../../Common"

// The nightly voice party: a countdown card until it starts, then its entry
// banner, tags, sign-up button and rooms.
Item {
    id: root

    // Two digits: 9 or less gets a leading "0".
    function twoDigits(value) {
        return value <= 9 ? "0" + value : String(value)
    }

    // Before the party.
    Item {
        objectName: "countdownPage"
        anchors.fill: parent
        visible: !voiceParty.starting

        Image {
            anchors.fill: parent
            opacity: 0.5
            fillMode: Image.PreserveAspectCrop
            source: "qrc:/resource/main/party_background.jpg"
        }

        Rectangle {
            objectName: "countdownCard"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 201
            width: 342
            height: 194
            radius: 12
            color: "#8018191F"

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 32
                width: 147
                height: 32
                source: "qrc:/resource/main/party_logo.png"
            }

            CommonText {
                objectName: "unconfigured"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 84
                visible: voiceParty.unconfiged
                text: qsTr("每晚开启，敬请期待！")
                color: "#747578"
                font.pixelSize: 20
            }

            Item {
                objectName: "countdown"
                anchors.fill: parent
                visible: !voiceParty.unconfiged

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 72
                    spacing: 8

                    PlainText {
                        text: voiceParty.time
                        color: "#D4D4D5"
                        font.pixelSize: 12
                    }

                    PlainText {
                        text: voiceParty.person
                        color: "#D4D4D5"
                        font.pixelSize: 12
                    }
                }

                CommonText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 109
                    text: qsTr("派对开启倒计时")
                    color: "#D4D4D5"
                    font.pixelSize: 12
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 134
                    spacing: 2

                    Repeater {
                        model: [voiceParty.hour, voiceParty.minute, voiceParty.second]

                        delegate: Row {
                            spacing: 2

                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12
                                height: 12
                                visible: index > 0
                                source: "qrc:/resource/main/qv_icon_dot.png"
                            }

                            Rectangle {
                                width: 36
                                height: 28
                                radius: 6
                                color: "transparent"
                                border.width: 1
                                border.color: "white"

                                CommonText {
                                    objectName: "box" + index
                                    anchors.centerIn: parent
                                    text: root.twoDigits(modelData)
                                    color: "white"
                                    font.pixelSize: 18
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // While the party is on.
    Item {
        objectName: "partyPage"
        anchors.fill: parent
        visible: voiceParty.starting

        Image {
            objectName: "banner"
            width: parent.width
            height: 147
            source: "qrc:/resource/main/party_entry.png"

            MouseArea {
                objectName: "bannerArea"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: voiceParty.openEntry(true)
            }
        }

        PartyTagTab {
            objectName: "tags"
            x: 32
            y: 166
            width: parent.width - 64
            height: 40
        }

        Button2 {
            objectName: "signUp"
            anchors.right: parent.right
            anchors.rightMargin: 32
            y: 172
            width: 88
            height: 28
            radius: 14
            borderWidth: 1
            text: qsTr("组队报名")
            font.pixelSize: 14
            normalTextColor: "#A2A3A5"
            hoverTextColor: "#16AEF0"
            normalBorderColor: "#A2A3A5"
            hoverBorderColor: "#16AEF0"
            onClicked: voiceParty.openEntry(false)
        }

        PartyRoomList {
            objectName: "rooms"
            x: 32
            y: 226
            width: parent.width - 32
            height: parent.height - y
            pageWidth: root.width
        }
    }
}
