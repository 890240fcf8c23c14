import QtQuick 2.12
import "qrc:/qml/Common"

// The banner of an entering couple: both avatars, the couple's names and
// "来了" on the couple's background with its animated ends, held 1000 ms. A
// start while a run shows is ignored: the queue waits for the run's end.
Item {
    id: main

    height: 60

    Connections {
        target: CpEnterEffectQmlModel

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
        onFinished: CpEnterEffectQmlModel.OnAnimatorFinished()
    }

    Item {
        id: banner
        objectName: "banner"

        width: 102 + Math.max(name.width, tail.contentWidth)
        height: 60
        visible: false

        CommonImage {
            anchors.fill: parent
            imageCrop: false
            cacheSource: CpEnterEffectQmlModel.backImage
        }

        AvaItem {
            objectName: "ava1"
            x: 12
            y: 18
            width: 24
            height: 24
            avaImageSource: CpEnterEffectQmlModel.ava1
        }

        AvaItem {
            objectName: "ava2"
            x: 30
            y: 18
            width: 24
            height: 24
            avaImageSource: CpEnterEffectQmlModel.ava2
        }

        EntryBannerText {
            id: name
            objectName: "name"

            x: 58
            y: 14
            // Long names break anywhere within the column.
            width: Math.min(implicitWidth, Math.max(0, main.width - 102))
            wrapMode: TextEdit.WrapAnywhere
            font.bold: true
            text: CpEnterEffectQmlModel.descName
        }

        EntryBannerText {
            id: tail
            objectName: "tail"

            x: 58
            y: 31
            font.pixelSize: 10
            text: qsTr("来了")
        }

        CommonAnimateImage {
            objectName: "leftEffect"
            anchors.left: parent.left
            width: sourceSize.height > 0 ? sourceSize.width * height / sourceSize.height : 0
            height: 60
            fillMode: Image.PreserveAspectFit
            cacheSource: CpEnterEffectQmlModel.leftEffect
            playing: banner.visible
        }

        // Given directly: the effect changes with every couple.
        AnimatedImage {
            objectName: "rightEffect"
            anchors.right: parent.right
            width: sourceSize.height > 0 ? sourceSize.width * height / sourceSize.height : 0
            height: 60
            fillMode: Image.PreserveAspectFit
            cache: false
            asynchronous: true
            source: CpEnterEffectQmlModel.rightEffect
            playing: banner.visible
        }
    }
}
