import QtQuick 2.12
import "qrc:/qml/Common"

// The banner of the holder of rank No. 1: badges, name and "来了" on the
// No. 1 frame, held 1000 ms. A start while a run shows is ignored.
Item {
    id: main

    height: 24

    Connections {
        target: ListOneEffectQmlModel

        function onSigStartAnimator() {
            run.start()
        }
    }

    EntryBannerRun {
        id: run

        banner: banner
        fromX: main.width
        holdTime: 1000
        restartable: false
        onFinished: ListOneEffectQmlModel.OnAnimatorFinished()
    }

    Item {
        id: banner
        objectName: "banner"

        width: 8 + icons.mainWidth + 4 + name.contentWidth + 4 + tail.contentWidth + 36
        height: 24
        visible: false

        BorderImage {
            anchors.fill: parent
            cache: false
            source: "qrc:/resource/chatroom/effect/pic_approach_list_no.1.png"
            border.left: 18
            border.right: 36
        }

        Row {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            EffectIconList {
                id: icons
                objectName: "icons"

                anchors.verticalCenter: parent.verticalCenter
                iconModel: listOneIconsModel
            }

            EntryBannerText {
                id: name
                objectName: "name"

                anchors.verticalCenter: parent.verticalCenter
                font.bold: true
                text: ListOneEffectQmlModel.descname
            }

            EntryBannerText {
                id: tail
                objectName: "tail"

                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("来了")
            }
        }
    }
}
