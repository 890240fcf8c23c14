import QtQuick 2.12
import "qrc:/qml/Common"

// The aircraft banner at the top of the right column: a band announcing a big
// gift sent in some room, or a noble's promotion, that flies in to the
// middle of the column, stays `aircraftStayTime` seconds and leaves; then the
// model is asked for the next one. A combo of the gift on show keeps it
// longer; the user's own gift takes over at once; a room change drops the
// run without asking for more.
Item {
    id: root

    readonly property real centerX: root.width / 2 - aircraftBannerView.width / 2

    function stopRun() {
        inAnimation.stop()
        stayTimer.stop()
        outAnimation.stop()
    }

    height: 84
    visible: false

    Connections {
        target: AircraftBannerModel

        function onStartNew(isSelf, isCombo) {
            if (isSelf)
                root.stopRun()
            if (isCombo && stayTimer.running) {
                stayTimer.restart()
                return
            }
            // A fly-in under way goes on (start() leaves a running one be);
            // the stay and the fly-out of a banner already in place give way,
            // so the old run never leaves the new banner mid-flight.
            stayTimer.stop()
            outAnimation.stop()
            root.visible = true
            aircraftBannerView.visible = true
            inAnimation.start()
        }
    }

    Connections {
        target: mainView

        function onRoomUpdate() {
            root.stopRun()
            aircraftBannerView.visible = false
            root.visible = false
        }
    }

    ParallelAnimation {
        id: inAnimation
        objectName: "inAnimation"

        NumberAnimation {
            objectName: "flyIn"
            target: aircraftBannerView
            property: "x"
            from: root.width
            to: root.centerX
            duration: 400
            easing.type: Easing.InQuint
        }

        NumberAnimation {
            objectName: "fadeIn"
            target: aircraftBannerView
            property: "opacity"
            from: 0
            to: 1
            duration: 400
            easing.type: Easing.InQuad
        }

        onFinished: stayTimer.start()
    }

    Timer {
        id: stayTimer
        objectName: "stayTimer"

        interval: 1000 * AircraftBannerModel.aircraftStayTime
        onTriggered: outAnimation.start()
    }

    NumberAnimation {
        id: outAnimation
        objectName: "outAnimation"

        target: aircraftBannerView
        property: "x"
        from: root.centerX
        to: 0
        duration: 500
        easing.type: Easing.InQuad
        onFinished: {
            aircraftBannerView.visible = false
            root.visible = false
            AircraftBannerModel.onNextTask(true)
        }
    }

    Component {
        id: giftBanner

        Item {
            objectName: "giftBanner"

            width: 375
            height: 84

            CommonAnimateImage {
                anchors.fill: parent
                cacheSource: AircraftBannerModel.backGround
                playing: root.visible
            }

            Row {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 14

                AvaItem {
                    width: 37
                    height: 37
                    anchors.verticalCenter: parent.verticalCenter
                    avaImageSource: AircraftBannerModel.fromAvatar
                }

                Column {
                    leftPadding: 7
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4

                    Text {
                        objectName: "roomTitle"
                        width: 166
                        textFormat: Text.PlainText
                        text: AircraftBannerModel.roomTitle
                        color: "#FFF385"
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }

                    Row {
                        Text {
                            id: fromName
                            objectName: "fromNickName"

                            width: Math.min(implicitWidth, 84)
                            textFormat: Text.PlainText
                            text: AircraftBannerModel.fromNickName
                            color: "#FFF385"
                            font.pixelSize: 14
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                        }

                        Text {
                            text: qsTr("赠送")
                            color: "#FFFFFFCC"
                            font.pixelSize: 14
                        }

                        Text {
                            objectName: "toNickName"
                            // What the sender's name leaves of the line.
                            width: Math.min(implicitWidth, 143 - fromName.width)
                            textFormat: Text.PlainText
                            text: AircraftBannerModel.toNickName
                            color: "#FFF385"
                            font.pixelSize: 14
                            font.weight: Font.Medium
                            elide: Text.ElideRight
                        }
                    }
                }

                CommonImage {
                    width: 66
                    height: 66
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 7
                    imageCrop: false
                    cacheSource: AircraftBannerModel.icon
                }

                Item {
                    width: 48
                    height: 84

                    NumberCtrl {
                        id: batch
                        objectName: "batchNum"

                        y: 17
                        small: true
                        animat: false
                        number: AircraftBannerModel.batchNum
                    }

                    NumberCtrl {
                        objectName: "comboNum"
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: AircraftBannerModel.batchNum > 1 ? 20 : 24
                        withX: true
                        doublehitfrom: 11
                        doublehitto: 14
                        number: AircraftBannerModel.comboNum
                    }
                }
            }

            Image {
                objectName: "next"
                width: 16
                height: 16
                y: 34
                anchors.right: parent.right
                anchors.rightMargin: 20
                visible: !AircraftBannerModel.isCurrentRoom
                source: "qrc:/resource/common/icon_next_16.png"
            }

            MouseArea {
                objectName: "enterArea"
                anchors.fill: parent
                anchors.margins: 15
                cursorShape: AircraftBannerModel.isCurrentRoom ? Qt.ArrowCursor : Qt.PointingHandCursor
                onClicked: {
                    if (!AircraftBannerModel.isCurrentRoom)
                        AircraftBannerModel.enterRoom(AircraftBannerModel.roomId)
                }
            }
        }
    }

    Component {
        id: nobleBanner

        NobleAircraft {
        }
    }

    Loader {
        id: aircraftBannerView
        objectName: "aircraftBannerView"

        width: AircraftBannerModel.isNoble ? 347 : 375
        height: root.height
        visible: false
        sourceComponent: AircraftBannerModel.isNoble ? nobleBanner : giftBanner
    }
}
