import QtQuick 2.12
import "../../Common"
import ".."

// The host picks the length of the blind-date duel and starts it.
AutoCloseBWindow {
    id: blindTime

    // Minutes to choose from.
    property var timeList: [3, 5, 30]
    // The chosen minutes; kept between showings.
    property int time: 3

    width: 400
    height: 217
    windowTitle: qsTr("选择对决时长")
    cuttingLineVisible: true

    Connections {
        target: templateModel
        function onChoosePKTime() {
            blindTime.show()
        }
    }

    client: Item {
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 69 - blindTime.titleBarHeight
            spacing: 11

            Repeater {
                model: blindTime.timeList

                Rectangle {
                    id: tile

                    readonly property bool chosen: blindTime.time === modelData

                    objectName: "timeTile" + index
                    width: 110
                    height: 60
                    radius: 8
                    color: "#0FEAE6FF"
                    border.width: 1
                    border.color: chosen ? "#FF16AEF0" : "transparent"

                    CommonText {
                        id: minutes
                        x: 36
                        y: 15
                        text: modelData
                        color: tile.chosen ? "#FF16AEF0" : "#FF747578"
                        font.family: "DIN Alternate Bold"
                        font.pixelSize: 27
                    }

                    CommonText {
                        x: minutes.x + minutes.width + 2
                        y: 26
                        text: qsTr("分钟")
                        color: tile.chosen ? "#FF16AEF0" : "#FF747578"
                        font.pixelSize: 12
                    }

                    Image {
                        objectName: "chosenMark"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        visible: tile.chosen
                        source: "qrc:/resource/common/select.png"
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            blindTime.time = modelData
                            templateModel.onPKTimeClicked(index)
                        }
                    }
                }
            }
        }

        Button2 {
            objectName: "confirmButton"
            width: 120
            height: 32
            radius: 16
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            text: qsTr("确定")
            font.pixelSize: 14
            normalTextColor: "white"
            normalBackgroundColor: "#16AEF0"
            disabledBackgroundColor: "#A2A3A5"
            borderWidth: 0
            onClicked: {
                templateModel.startBlindPK(blindTime.time * 60)
                blindTime.close()
            }
        }
    }
}
