import QtQuick 2.12
import "qrc:/qml/Common"

// The banner of an entering gold guard: badges, name and "来了" in gold on a
// brown pill, held 1000 ms. A start while a run shows is ignored.
Item {
    id: main

    height: 24

    Connections {
        target: GoldguardEffectQmlModel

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
        onFinished: GoldguardEffectQmlModel.OnAnimatorFinished()
    }

    Rectangle {
        id: banner
        objectName: "banner"

        width: 8 + icons.mainWidth + 4 + name.contentWidth + 4 + tail.contentWidth + 12
        height: 24
        radius: 12
        color: "#7A5D31"
        visible: false

        Row {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            EffectIconList {
                id: icons
                objectName: "icons"

                anchors.verticalCenter: parent.verticalCenter
                iconModel: goldGuardIconsModel
            }

            EntryBannerText {
                id: name
                objectName: "name"

                anchors.verticalCenter: parent.verticalCenter
                color: "#FFCF38"
                font.bold: true
                text: GoldguardEffectQmlModel.descname
            }

            EntryBannerText {
                id: tail
                objectName: "tail"

                anchors.verticalCenter: parent.verticalCenter
                color: "#FFCF38"
                text: qsTr("来了")
            }
        }
    }
}
