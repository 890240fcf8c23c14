import QtQuick 2.12
import com.hvl 1.0
import "../../../Common"
import "../.."

// Chooses the sleep link's white noise, previewing it at the chosen volume.
AutoCloseBWindow {
    id: root

    readonly property int volume: Math.round(slider.value)

    function choose(name, type) {
        if (name === qsTr("关闭")) {
            ChatRoomIntimatModel.onNoiseClicked(true, type)
            preview.stop()
        } else {
            ChatRoomIntimatModel.onNoiseClicked(false, type)
            preview.play()
        }
    }

    width: 400
    height: 488
    windowTitle: qsTr("设置白噪音")
    titleBarHeight: 44

    HVLQMLPlayer {
        id: preview
        objectName: "preview"
        source: ChatRoomIntimatModel.noiseSource
        loops: -1
        volume: root.volume / 10
        onSourceChanged: play()
    }

    client: Rectangle {
        color: "#292A2F"

        Column {
            anchors.horizontalCenter: parent.horizontalCenter

            Item { width: 1; height: 28 }

            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 5
                rowSpacing: 18
                columnSpacing: 16

                Repeater {
                    model: ChatRoomIntimatModel.whiteNoiseList

                    Item {
                        objectName: "noise_" + model.type
                        width: 56
                        height: 77

                        RadiusImage {
                            x: 4
                            y: 4
                            width: 48
                            height: 48
                            radius: 24
                            url: model.icon
                        }

                        Image {
                            objectName: "frame"
                            width: 56
                            height: 56
                            source: ChatRoomIntimatModel.noiseType === model.type
                                    ? "qrc:/resource/chatroom/intimate/pic_selectwhitenoise_sel.png"
                                    : cellMouse.containsMouse
                                      ? "qrc:/resource/chatroom/intimate/pic_selectwhitenoise_hover.png" : ""
                        }

                        PlainText {
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: model.name
                            color: "#A2A3A5"
                            font.pixelSize: 12
                        }

                        MouseArea {
                            id: cellMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.choose(model.name, model.type)
                        }
                    }
                }
            }

            Item { width: 1; height: 28 }

            Row {
                width: 345
                spacing: 12

                Image {
                    objectName: "volumeIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    source: root.volume === 0 ? "qrc:/resource/chatroom/intimate/icon_silent.png"
                                              : "qrc:/resource/chatroom/intimate/icon_sound.png"
                }

                CommonSlider {
                    id: slider
                    objectName: "volumeSlider"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 283
                    height: 12
                    isVertical: false
                    from: 0
                    to: 10
                    value: 5
                }

                CommonText {
                    objectName: "volumeText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.volume
                    color: "#D4D4D5"
                    font.pixelSize: 14
                }
            }

            Item { width: 1; height: 36 }

            TextButton {
                objectName: "confirmButton"
                anchors.horizontalCenter: parent.horizontalCenter
                textStr: qsTr("确定")
                recRadius: 18
                horizonTextPadding: 170
                verticalTextPadding: 16
                borderWidth: 0
                backColorNormal: "#16AEF0"
                backColorHover: "#3EC4FF"
                onClicked: {
                    ChatRoomIntimatModel.onConfirmNoise()
                    root.close()
                }
            }
        }
    }
}
