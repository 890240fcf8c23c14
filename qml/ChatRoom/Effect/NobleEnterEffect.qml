import QtQuick 2.12
import "qrc:/qml/Common"

// The banner of an entering noble: avatar, badges, name and "来了!" over the
// noble's stretched background, with its animated ends. The hold is the
// object's `animatorDuration`; a new start flies in again.
Item {
    id: main

    // Design sizes by the user's version.
    readonly property int bkWidth: NobleEffectQmlModel.userV2 ? 170 : 196
    readonly property int bkHeight: NobleEffectQmlModel.userV2 ? 72 : 48
    readonly property int contentTopSpacing: NobleEffectQmlModel.userV2 ? 8 : 0
    readonly property int strethX: 60
    // The content's centre line: the version-2 picture's crown takes its top.
    readonly property real lineCenter: bkHeight / 2 + contentTopSpacing / 2
    // From the avatar's left margin to the tail's end.
    readonly property real contentWidth: 8 + ava.width + 4 + icons.mainWidth + 4 + name.contentWidth + 4
                                         + tail.contentWidth

    height: bkHeight

    Connections {
        target: NobleEffectQmlModel

        function onSigStartAnimator() {
            run.start()
        }
    }

    EntryBannerRun {
        id: run

        banner: banner
        fromX: main.width
        holdTime: NobleEffectQmlModel.animatorDuration
        onFinished: NobleEffectQmlModel.OnAnimatorFinished()
    }

    Item {
        id: banner
        objectName: "banner"

        width: background.width * background.scale
        height: main.bkHeight
        visible: false

        // Laid out in the picture's own pixels, scaled from its top left to
        // the banner's height, so the stretched middle keeps the ends whole.
        CommonBorderImage {
            id: background
            objectName: "background"

            readonly property real picWidth: sourceSize.width > 0 ? sourceSize.width : main.bkWidth
            readonly property real picHeight: sourceSize.height > 0 ? sourceSize.height : main.bkHeight

            transformOrigin: Item.TopLeft
            scale: main.bkHeight / picHeight
            width: (main.contentWidth + 4 + 56) * picWidth / main.bkWidth
            height: picHeight
            border.left: main.strethX * picWidth / main.bkWidth
            border.right: Math.max(0, picWidth - border.left - 4)
            border.top: picHeight / 2
            border.bottom: picHeight / 2
            cacheSource: NobleEffectQmlModel.backImage
        }

        AvaItem {
            id: ava

            x: 8
            y: main.lineCenter - height / 2
            width: 26
            height: 26
            avaImageSource: NobleEffectQmlModel.ava
        }

        EffectIconList {
            id: icons
            objectName: "icons"

            x: ava.x + ava.width + 4
            y: main.lineCenter - height / 2
            iconModel: nobleIconsModel
        }

        EntryBannerText {
            id: name
            objectName: "name"

            x: icons.x + icons.mainWidth + 4
            y: main.lineCenter - height / 2
            font.bold: true
            text: NobleEffectQmlModel.descname
        }

        EntryBannerText {
            id: tail
            objectName: "tail"

            x: name.x + name.contentWidth + 4
            y: main.lineCenter - height / 2
            text: qsTr("来了!")
        }

        CommonAnimateImage {
            objectName: "leftEffect"
            width: 80
            height: main.bkHeight
            cacheSource: NobleEffectQmlModel.leftEffect
            playing: banner.visible
        }

        CommonAnimateImage {
            objectName: "rightEffect"
            x: 8 + ava.width + 4 + icons.mainWidth + 4 + name.contentWidth + tail.contentWidth - 6
            width: NobleEffectQmlModel.userV2 ? 320 : 88
            height: main.bkHeight
            cacheSource: NobleEffectQmlModel.rightEffect
            playing: banner.visible
        }
    }
}
