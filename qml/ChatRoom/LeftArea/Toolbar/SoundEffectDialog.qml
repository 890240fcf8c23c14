import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Common"
import "../.."

// The sound-effect window: voice pitch, an equaliser preset or a reverb
// preset. The two preset groups exclude each other: choosing a preset in one
// sets the other back to its off button.
AutoCloseBWindow {
    id: root

    width: 616
    height: 583
    titleBarHeight: 40
    windowTitle: qsTr("音效")
    backColor: "#FF292A2F"

    ButtonGroup {
        id: eqGroup
        objectName: "eqGroup"

        onCheckedButtonChanged: {
            // The off button tells the model nothing, whoever checked it.
            if (!checkedButton || checkedButton === eqOff)
                return
            mixOff.checked = true
            AudioEffectQmlModel.SetEqEffect(checkedButton.index)
        }
    }

    ButtonGroup {
        id: mixGroup
        objectName: "mixGroup"

        onCheckedButtonChanged: {
            if (!checkedButton || checkedButton === mixOff)
                return
            eqOff.checked = true
            AudioEffectQmlModel.SetMixEffect(checkedButton.index)
        }
    }

    client: Column {
        Item {
            width: parent.width
            height: 82

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("音调")
                color: "white"
                font.pixelSize: 14
            }

            Stepper {
                objectName: "pitch"
                anchors.right: parent.right
                anchors.rightMargin: 25
                anchors.verticalCenter: parent.verticalCenter
                onNumberChanged: AudioEffectQmlModel.SetSoundTouch(number)
            }
        }

        Rectangle {
            x: 24
            width: parent.width - 48
            height: 1
            color: "#0DFFFFFF"
        }

        Item {
            width: parent.width
            height: 156

            Text {
                x: 24
                y: 26
                text: qsTr("均衡")
                color: "white"
                font.pixelSize: 14
            }

            Grid {
                objectName: "eqGrid"
                x: 24
                y: parent.height - 24 - height
                width: 568
                height: 76
                columns: 5
                spacing: 12

                EqButton {
                    id: eqOff
                    objectName: "eq0"
                    textStr: qsTr("关闭")
                    checked: true
                    ButtonGroup.group: eqGroup
                }

                Repeater {
                    model: [
                        { text: qsTr("流行"), index: 1 },
                        { text: qsTr("律动"), index: 2 },
                        { text: qsTr("忧郁"), index: 3 },
                        // The same preset as the one before it.
                        { text: qsTr("复古"), index: 3 },
                        { text: qsTr("爵士"), index: 4 },
                        { text: qsTr("舒缓"), index: 5 },
                        { text: qsTr("电音"), index: 6 },
                        { text: qsTr("摇滚"), index: 7 }
                    ]

                    EqButton {
                        objectName: "eq" + (model.index + 1)
                        textStr: modelData.text
                        index: modelData.index
                        ButtonGroup.group: eqGroup
                    }
                }
            }
        }

        Rectangle {
            x: 24
            width: parent.width - 48
            height: 1
            color: "#0DFFFFFF"
        }

        Item {
            width: parent.width
            height: 298

            Text {
                x: 24
                y: 24
                text: qsTr("混响")
                color: "white"
                font.pixelSize: 14
            }

            Grid {
                objectName: "mixGrid"
                x: 24
                y: parent.height - 24 - height
                width: 568
                height: 220
                columns: 5
                spacing: 12

                MixButton {
                    id: mixOff
                    objectName: "mix0"
                    btnName: qsTr("原声")
                    backImageNormal: "qrc:/resource/chatroom/audiotool/img_yuansheng.png"
                    checked: true
                    ButtonGroup.group: mixGroup
                }

                Repeater {
                    model: [
                        { text: qsTr("KTV"), picture: "qrc:/resource/chatroom/audiotool/img_ktv.png", index: 1 },
                        { text: qsTr("剧场"), picture: "qrc:/resource/chatroom/audiotool/img_juchang.png", index: 2 },
                        { text: qsTr("音乐会"), picture: "qrc:/resource/chatroom/audiotool/img_yinyuehui.png", index: 3 },
                        { text: qsTr("全景声"), picture: "qrc:/resource/chatroom/audiotool/img_quanjing.png", index: 4 },
                        { text: qsTr("重低音"), picture: "qrc:/resource/chatroom/audiotool/img_zhongdiyin.png", index: 5 },
                        { text: qsTr("清澈人声"), picture: "qrc:/resource/chatroom/audiotool/img_qingche.png", index: 6 },
                        { text: qsTr("金属"), picture: "qrc:/resource/chatroom/audiotool/img_jinshu.png", index: 7 },
                        { text: qsTr("3D"), picture: "qrc:/resource/chatroom/audiotool/img_3D.png", index: 8 },
                        { text: qsTr("和声"), picture: "qrc:/resource/chatroom/audiotool/img_hesheng.png", index: 9 }
                    ]

                    MixButton {
                        objectName: "mix" + (model.index + 1)
                        btnName: modelData.text
                        backImageNormal: modelData.picture
                        index: modelData.index
                        ButtonGroup.group: mixGroup
                    }
                }
            }
        }
    }
}
