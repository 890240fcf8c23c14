import QtQuick 2.12
import QtQuick.Controls 2.12

// The tool bar's music box: reverb, sound effects and accompaniment. Sound
// effects opens the box's own window; the other rows go to the room logic.
Popup {
    id: root

    signal btnClicked(var index)

    width: 120
    height: 116 + 7
    padding: 0

    background: Item {
        Rectangle {
            width: parent.width
            height: 116
            color: "#292A2F"
        }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 14
            height: 7
            source: "qrc:/resource/common/pic_box_arrow_down.png"
        }
    }

    contentItem: Item {
        Column {
            y: 4
            width: parent.width

            Repeater {
                model: [qsTr("混响"), qsTr("音效"), qsTr("伴音")]

                Rectangle {
                    objectName: "row" + index
                    width: parent.width
                    height: 36
                    color: rowArea.containsMouse ? "#333439" : "transparent"

                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        color: rowArea.containsMouse ? "#FF16AEF0" : "white"
                        font.weight: Font.Medium
                        font.pixelSize: 14
                    }

                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            if (index === 1)
                                soundEffect.show()
                            else
                                root.btnClicked(index)
                        }
                    }
                }
            }
        }

        SoundEffectDialog {
            id: soundEffect
            objectName: "soundEffect"
        }
    }
}
