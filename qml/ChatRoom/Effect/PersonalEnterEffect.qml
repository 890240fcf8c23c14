import QtQuick 2.12
import "qrc:/qml/Common"

// The banner of the visitor of a personal room: badges, name and "来了" on
// the room's background with its animated ends, held 1000 ms; a new start
// flies in again.
Item {
    id: main

    height: 44

    Connections {
        target: PersonalEnterEffectQmlModel

        function onSigStartAnimator() {
            run.start()
        }
    }

    EntryBannerRun {
        id: run

        banner: banner
        fromX: main.width
        holdTime: 1000
        onFinished: PersonalEnterEffectQmlModel.OnAnimatorFinished()
    }

    Item {
        id: banner
        objectName: "banner"

        width: 12 + icons.mainWidth + 4 + name.contentWidth + 4 + tail.contentWidth + 4 + 36
        height: 44
        visible: false

        CommonImage {
            anchors.fill: parent
            imageCrop: false
            cacheSource: PersonalEnterEffectQmlModel.backImage
        }

        EffectIconList {
            id: icons
            objectName: "icons"

            x: 12
            anchors.verticalCenter: parent.verticalCenter
            iconModel: iconsModel
        }

        EntryBannerText {
            id: name
            objectName: "name"

            x: 12 + icons.mainWidth + 4
            anchors.verticalCenter: parent.verticalCenter
            font.bold: true
            text: PersonalEnterEffectQmlModel.descname
        }

        EntryBannerText {
            id: tail
            objectName: "tail"

            x: name.x + name.contentWidth + 4
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("来了")
        }

        CommonAnimateImage {
            objectName: "leftEffect"
            anchors.left: parent.left
            width: sourceSize.height > 0 ? sourceSize.width * height / sourceSize.height : 0
            height: 44
            fillMode: Image.PreserveAspectFit
            cacheSource: PersonalEnterEffectQmlModel.leftEffect
            playing: banner.visible
        }

        CommonAnimateImage {
            objectName: "rightEffect"
            anchors.right: parent.right
            width: sourceSize.height > 0 ? sourceSize.width * height / sourceSize.height : 0
            height: 44
            fillMode: Image.PreserveAspectFit
            cacheSource: PersonalEnterEffectQmlModel.rightEffect
            playing: banner.visible
        }
    }
}
