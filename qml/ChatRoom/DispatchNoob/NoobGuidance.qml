import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.12
import "../../Common"

// The four-step guide over a dispatch room, started by the category panel's
// model. The page is dimmed except for one cut-out per step, a bubble
// explains it and "下一步" moves on. At step 0 it holds the category panel
// open and inert; later steps give the panel back.
Item {
    id: root

    // -1 hidden, 0 to 3 the steps, 4 finished.
    property int step: -1
    readonly property bool shown: step >= 0 && step <= 3
    readonly property int pageHeight: typeof hvlChatroom === "undefined" ? height : hvlChatroom.height
    readonly property int panelHeight: categoryPanel.item ? categoryPanel.item.height : 0

    // Per step: the cut-out, the bubble and its pointer, the button.
    readonly property var steps: [
        { hole: [DispatchAreaQmlModel.isplaying ? 233 : 257, 17, 72, 28, 19],
          bubble: [151, panelHeight + 115], text: qsTr("点击「派单品类」，可查看当前派单提供的服务品类"),
          pointerX: 196, button: qsTr("下一步"), buttonAt: [166, 72] },
        { hole: [283, pageHeight - 39, 60, 28, 14],
          bubble: [128, pageHeight - 138], text: qsTr("点击「我要点单」，申请上麦"),
          pointerX: 178, button: qsTr("下一步"), buttonAt: [0, 52] },
        { hole: [64, 58, 297, 104, 16],
          bubble: [107, 199], text: qsTr("成功上麦后，主持将询问并发布你的要求"),
          pointerX: 196, button: qsTr("下一步"), buttonAt: [166, 72] },
        { hole: [8, 154, 408, 200, 16],
          bubble: [166, 411], text: qsTr("需求发布后，大神会逐个试音，供你挑选"),
          pointerX: 169, button: qsTr("我知道了"), buttonAt: [152, 72] }
    ]
    readonly property var current: steps[Math.max(0, Math.min(step, 3))]

    // Step 0 holds the panel open and ignores its clicks; any other step
    // closes it (with its own close handling) and lets it work again.
    function applyStep() {
        var panel = categoryPanel.item
        if (panel) {
            if (step === 0) {
                panel.closePolicy = Popup.NoAutoClose
                panel.canClick = false
            } else {
                panel.close()
                panel.closePolicy = Popup.CloseOnEscape | Popup.CloseOnPressOutside
                panel.canClick = true
            }
        }
        if (step > 3 && DispatchAreaQmlModel.afterShow) {
            OrderDataTransfer.sigEnterRoomReady()
            DispatchAreaQmlModel.afterShow = false
        }
    }

    function start() {
        step = 0
        applyStep()
        if (categoryPanel.item)
            categoryPanel.item.open()
    }

    onStepChanged: applyStep()

    Connections {
        target: CategoryPanelQmlModel
        function onShowNoobGuidance() {
            root.start()
        }
    }

    Rectangle {
        objectName: "dimLayer"
        anchors.fill: parent
        color: "#B3000000"
        visible: root.shown

        // Takes every click and hover: only the guide's button works.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
        }
    }

    // The room drawn again, through the step's cut-out only.
    ShaderEffectSource {
        id: roomPicture

        width: mask.width
        height: mask.height
        visible: false
        sourceItem: typeof innerChatroom === "undefined" ? null : innerChatroom
        live: root.shown
    }

    Item {
        id: mask

        width: typeof hvlChatroom === "undefined" ? root.width : hvlChatroom.width
        height: root.pageHeight
        visible: false

        Rectangle {
            id: hole
            objectName: "cutOut"

            x: root.current.hole[0]
            y: root.current.hole[1]
            width: root.current.hole[2]
            height: root.current.hole[3]
            radius: root.current.hole[4]
            color: "black"
        }
    }

    OpacityMask {
        width: mask.width
        height: mask.height
        source: roomPicture
        maskSource: mask
        visible: root.shown
    }

    Rectangle {
        id: bubble
        objectName: "bubble"

        x: root.current.bubble[0]
        y: root.current.bubble[1]
        width: root.step === 1 ? 214 : 242
        height: root.step === 1 ? 40 : 60
        radius: 16
        visible: root.shown
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#FFF849DF" }
            GradientStop { position: 1; color: "#FFFE3D9C" }
        }

        Text {
            objectName: "bubbleText"
            anchors.centerIn: parent
            width: root.step === 1 ? 180 : 210
            horizontalAlignment: Text.AlignHCenter
            text: root.current.text
            color: "white"
            font.pixelSize: 14
            wrapMode: Text.WrapAnywhere
        }

        Image {
            objectName: "pointer"
            x: root.current.pointerX
            y: root.step === 1 ? 40 : -52
            width: 14
            height: 52
            rotation: root.step === 1 ? 180 : 0
            source: "qrc:/resource/chatroom/dispatchGuidance/guid_bubble.png"
        }

        Button2 {
            objectName: "nextButton"
            x: root.current.buttonAt[0]
            y: root.current.buttonAt[1]
            leftPadding: 16
            rightPadding: 16
            topPadding: 4
            bottomPadding: 4
            radius: 14
            normalTextColor: "#FFA2A3A5"
            normalBorderColor: "#FFA2A3A5"
            font.pixelSize: 14
            text: root.current.button
            onClicked: root.step += 1
        }
    }
}
