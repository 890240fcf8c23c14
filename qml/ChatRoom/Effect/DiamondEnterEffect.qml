import QtQuick 2.12
import "qrc:/qml/Common"

// The banner of a user of a high diamond level: badges, name and "来了" on
// the look of the level (`effecttype` 14 the super frame, 13 violet, else
// blue), held 3000 ms. A room change ends the run silently: the queue of the
// old room is gone.
Item {
    id: main

    // The look chosen when the run started.
    property int runType: 0

    height: 24

    Connections {
        target: DiamondLvlQmlModel

        function onSigStartAnimator() {
            main.runType = DiamondLvlQmlModel.effecttype
            run.start()
        }
    }

    Connections {
        target: mainView

        function onRoomUpdate() {
            run.stop()
            banner.visible = false
        }
    }

    EntryBannerRun {
        id: run

        banner: banner
        fromX: main.width
        holdTime: 3000
        onFinished: DiamondLvlQmlModel.OnAnimatorFinished()
    }

    Item {
        id: banner
        objectName: "banner"

        width: 8 + icons.mainWidth + 4 + name.contentWidth + 4 + tail.contentWidth + 12
        height: 24
        visible: false

        BorderImage {
            objectName: "superLook"
            anchors.fill: parent
            visible: main.runType === 14
            source: visible ? "qrc:/resource/chatroom/effect/pic_approach_31grade.png" : ""
            border.left: 124
            border.right: 12
        }

        Rectangle {
            objectName: "normalLook"
            anchors.fill: parent
            visible: main.runType !== 14
            radius: 12
            color: main.runType === 13 ? "#5A5ACC" : "#3E76AD"
            border.color: main.runType === 13 ? "#8591FF" : "#4B8FD1"
        }

        EffectIconList {
            id: icons
            objectName: "icons"

            x: 8
            anchors.verticalCenter: parent.verticalCenter
            iconModel: diamondIconsModel
        }

        EntryBannerText {
            id: name
            objectName: "name"

            x: 8 + icons.mainWidth + 4
            anchors.verticalCenter: parent.verticalCenter
            font.bold: true
            text: DiamondLvlQmlModel.descname
        }

        EntryBannerText {
            id: tail
            objectName: "tail"

            x: name.x + name.contentWidth + 4
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("来了")
        }
    }
}
