import QtQuick 2.12
import "../../../Common"

// The top of the blind-date templates: the host seat, the host's step
// buttons, the three steps of the date and, in PK mode, the charm bar. Every
// step is decided by the blind-date logic; the buttons only report presses.
Item {
    id: root

    width: parent ? parent.width : 0
    height: pkProgress.visible ? 190 : 124

    // The host's buttons: 72 x 32 pills, 30 from the top.
    Item {
        id: hostButtons
        objectName: "hostButtons"
        anchors.fill: parent
        visible: templateModel.isCurrentHost
        z: 1

        Button2 {
            objectName: "resetButton"
            x: 83
            y: 30
            width: 72
            height: 32
            radius: 16
            font.pixelSize: 14
            text: qsTr("重置")
            normalTextColor: "#CCFFFFFF"
            normalBorderColor: "#99FFFFFF"
            visible: templateModel.resetBtnVisible
            onClicked: templateModel.onReset()
        }

        Button2 {
            objectName: "nextStepButton"
            x: 271
            y: 30
            width: 72
            height: 32
            radius: 16
            font.pixelSize: 14
            text: templateModel.nextStepBtnText
            normalTextColor: "#CCFFFFFF"
            normalBorderColor: "#99FFFFFF"
            visible: templateModel.nextStepBtnVisible
            onClicked: templateModel.onNextStep()
        }

        // Shown while the duel cannot start yet.
        Button2 {
            objectName: "startPKDisabledButton"
            x: 271
            y: 30
            width: 72
            height: 32
            radius: 16
            borderWidth: 0
            font.pixelSize: 14
            enabled: false
            text: qsTr("开启对决")
            normalTextColor: "#4DFFFFFF"
            normalBackgroundColor: "#33FFFFFF"
            visible: templateModel.isPKModel && templateModel.blindPKStep === 0 && !templateModel.startPKEnabled
        }

        Button2 {
            objectName: "startPKButton"
            x: 271
            y: 30
            width: 72
            height: 32
            radius: 16
            font.pixelSize: 14
            text: qsTr("开启对决")
            normalTextColor: "white"
            normalBorderColor: "#80FFFFFF"
            gradients: ["#537FFF", "#FF53B3"]
            visible: templateModel.isPKModel && templateModel.blindPKStep === 0 && templateModel.startPKEnabled
            onClicked: templateModel.onStartPK()
        }

        // Ends the duel, then the punishment that follows it.
        Button2 {
            objectName: "stopButton"
            x: 271
            y: 30
            width: 72
            height: 32
            radius: 16
            font.pixelSize: 14
            text: templateModel.blindPKStep === 1 ? qsTr("结束对决") : qsTr("结束惩罚")
            normalTextColor: "#CCFFFFFF"
            normalBorderColor: "#99FFFFFF"
            visible: templateModel.isPKModel && templateModel.blindPKStep > 0
            onClicked: {
                if (templateModel.blindPKStep === 1)
                    templateModel.stopBlindPK()
                else
                    templateModel.stopPKPunish()
            }
        }
    }

    Column {
        anchors.fill: parent

        SeatLoader {
            objectName: "hostSeat"
            anchors.horizontalCenter: parent.horizontalCenter
            seatModel: templateModel.seatModels[0]
        }

        Item {
            width: 1
            height: 8
        }

        // The three steps, joined by thin lines; a step is lit once reached.
        Row {
            objectName: "steps"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Repeater {
                model: 3

                Row {
                    id: step

                    readonly property bool lit: index === 0 || templateModel.currentStep >= index

                    spacing: 4

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 1
                        color: "#1AFFFFFF"
                        visible: index > 0
                    }

                    Rectangle {
                        objectName: "stepPill" + index
                        width: index === 1 && templateModel.currentStep === 1 ? 116 : 72
                        height: 20
                        radius: 10
                        color: step.lit ? "#FE3D9C" : "#1AFFFFFF"

                        PlainText {
                            objectName: "stepText" + index
                            anchors.centerIn: parent
                            text: index === 0 ? qsTr("准备环节")
                                : index === 1 ? templateModel.selectText
                                : templateModel.blindPKStep > 0 ? qsTr("心动对决") : qsTr("公布心动")
                            color: step.lit ? "white" : "#99FFFFFF"
                            font.weight: Font.Medium
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }

        Item {
            width: 1
            height: 4
        }

        Loader {
            id: pkProgress
            objectName: "pkProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 377
            height: 66
            asynchronous: true
            visible: status === Loader.Ready
            // Switched by active, the source following: a source emptied while the
            // page is still being built would leave the Loader asking for an empty
            // address once it completes.
            active: templateModel.isPKModel
            source: active ? "qrc:/qml/ChatRoom/LeftArea/SeatArea/BlindPkProgress.qml" : ""
        }
    }
}
