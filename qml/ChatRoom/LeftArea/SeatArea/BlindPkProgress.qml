import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "../../../Common"

// The charm duel of a blind-date PK: the male side on the left, the female
// side on the right, their bars meeting where their charms divide the width.
// The bars move only when the blind-date logic says so (`adjustBk`), so a
// burst of gifts moves them once, not on every charm change.
Item {
    id: root

    property bool leftWin: blindPKModel.isMaleWin
    property int leftCharm: blindPKModel.maleCharm
    property string leftAvatar: blindPKModel.maleAvatar
    property string leftNick: blindPKModel.maleNick
    property string leftPKResultTag: blindPKModel.maleResultTag
    property bool rightWin: blindPKModel.isFemaleWin
    property int rightCharm: blindPKModel.femaleCharm
    property string rightAvatar: blindPKModel.femaleAvatar
    property string rightNick: blindPKModel.femaleNick
    property string rightPKResultTag: blindPKModel.femaleResultTag
    // A side shows at full strength unless it lost the duel.
    property bool leftWin2: !blindPKModel.isPunish || blindPKModel.isDraw || leftWin
    property bool rightWin2: !blindPKModel.isPunish || blindPKModel.isDraw || rightWin

    // The bars' width: the control's background, inside its insets of 9.
    readonly property int backgroundWidth: width - 18
    readonly property bool punishing: blindPKModel.isPunish && !blindPKModel.isDraw

    // The male part's width for the current charms, kept off the ends so
    // both sides always show.
    function calcWidth() {
        var total = backgroundWidth
        var lower = 85
        var upper = total - 85
        var male = leftCharm
        var female = rightCharm
        var result
        if (male === female)
            result = Math.floor(total / 2)
        else if (male === 0)
            result = lower
        else if (female === 0)
            result = upper
        else
            result = Math.max(lower, Math.min(upper, Math.floor(male / (male + female) * total)))
        malePart.width = result
        console.info("calc width finish. left width", result)
    }

    function charmColor(isWin) {
        if (!punishing)
            return "#FFFFFFFF"
        return isWin ? "#FFFFED76" : "#CCFFFFFF"
    }

    function nickColor(isWin) {
        return punishing && isWin ? "#CCFFED76" : "#CCFFFFFF"
    }

    width: 377
    height: 66

    Control {
        id: control
        anchors.fill: parent
        topInset: 9
        bottomInset: 9
        leftInset: 9
        rightInset: 9
        leftPadding: 13
        rightPadding: 13
        topPadding: 9
        bottomPadding: 9

        background: Item {
            objectName: "bars"

            Item {
                id: malePart
                objectName: "malePart"
                height: parent.height
                width: Math.floor(root.backgroundWidth / 2)

                NumberAnimation {
                    id: malePartAnimation
                    objectName: "malePartAnimation"
                    duration: 500
                    easing.type: Easing.OutCubic
                }

                Behavior on width {
                    animation: malePartAnimation
                }

                Item {
                    objectName: "maleBar"
                    width: parent.width + blueWedge.width / 2
                    height: parent.height
                    clip: true
                    opacity: root.leftWin2 ? 1 : 0.3

                    // Rounded at its left end only: the right end lies beyond the clip.
                    Rectangle {
                        id: maleBarFill

                        readonly property real fullAt: 1 - (radius + blueWedge.width) / width

                        width: parent.width + radius
                        height: parent.height
                        radius: height / 2
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: "#1A50A9FF" }
                            GradientStop { position: maleBarFill.fullAt; color: "#FF50A9FF" }
                        }
                    }
                }

                Image {
                    id: blueWedge
                    objectName: "blueWedge"
                    anchors.horizontalCenter: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: root.leftWin2 ? 1 : 0.3
                    source: "qrc:/resource/seat/blue_trirect.png"
                }

                BorderImage {
                    anchors.left: parent.left
                    anchors.right: blueWedge.right
                    anchors.verticalCenter: parent.verticalCenter
                    border.left: 40
                    border.right: 40
                    source: "qrc:/resource/seat/shadow_blue.png"
                }

                CommonAnimateImage {
                    id: maleGain
                    objectName: "maleGainEffect"
                    anchors.right: blueWedge.right
                    anchors.verticalCenter: parent.verticalCenter
                    playCount: 1
                    playing: false
                    visible: playing
                    cacheSource: "qrc:/resource/seat/effect_left.apng"
                }
            }

            Item {
                id: femalePart
                objectName: "femalePart"
                x: malePart.width
                width: parent.width - malePart.width
                height: parent.height

                Image {
                    id: redWedge
                    objectName: "redWedge"
                    anchors.horizontalCenter: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    opacity: root.rightWin2 ? 1 : 0.3
                    source: "qrc:/resource/seat/red_trirect.png"
                }

                Item {
                    objectName: "femaleBar"
                    x: -redWedge.width / 2
                    width: parent.width + redWedge.width / 2
                    height: parent.height
                    clip: true
                    opacity: root.rightWin2 ? 1 : 0.3

                    // Rounded at its right end only: the left end lies before the clip.
                    Rectangle {
                        id: femaleBarFill

                        readonly property real fullTo: (radius + redWedge.width) / width

                        x: -radius
                        width: parent.width + radius
                        height: parent.height
                        radius: height / 2
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: femaleBarFill.fullTo; color: "#FFFF47D7" }
                            GradientStop { position: 1; color: "#1AFF47D7" }
                        }
                    }
                }

                BorderImage {
                    anchors.left: redWedge.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    border.left: 40
                    border.right: 40
                    source: "qrc:/resource/seat/shadow_red.png"
                }

                CommonAnimateImage {
                    id: femaleGain
                    objectName: "femaleGainEffect"
                    anchors.left: redWedge.left
                    anchors.verticalCenter: parent.verticalCenter
                    playCount: 1
                    playing: false
                    visible: playing
                    cacheSource: "qrc:/resource/seat/effect_right.apng"
                }
            }
        }

        contentItem: RowLayout {
            spacing: 12

            // Male side.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                AvaItem {
                    id: maleAvatar
                    objectName: "maleAvatar"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    avaImageSource: root.leftAvatar

                    Rectangle {
                        objectName: "maleMask"
                        anchors.fill: parent
                        radius: width / 2
                        visible: root.punishing
                        color: root.leftWin ? "transparent" : "#80000000"
                        border.width: root.leftWin ? 1 : 0
                        border.color: "#FFFFD476"
                    }

                    Image {
                        objectName: "maleResultTag"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        visible: blindPKModel.isPunish
                        source: root.leftPKResultTag
                    }
                }

                Item {
                    anchors.left: maleAvatar.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 6
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6

                    PlainText {
                        objectName: "maleNick"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        elide: Text.ElideRight
                        text: root.leftNick
                        color: root.nickColor(root.leftWin)
                        font.pixelSize: 12
                    }

                    PlainText {
                        id: maleCharm
                        objectName: "maleCharm"
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        text: root.leftCharm
                        color: root.charmColor(root.leftWin)
                        font.family: "DIN Alternate Bold"
                        font.pixelSize: 16
                    }

                    PlainText {
                        id: maleCharmAdd
                        objectName: "maleCharmAdd"
                        anchors.left: maleCharm.right
                        anchors.leftMargin: 4
                        y: 25
                        opacity: 0
                        color: "#FF78FFE0"
                        font.family: "DIN Alternate Bold"
                        font.pixelSize: 12
                    }
                }
            }

            // The step label, with the count-down while the duel runs.
            Item {
                Layout.fillHeight: true
                implicitWidth: stepDesc.implicitWidth

                Image {
                    id: stepDesc
                    objectName: "stepDesc"
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: blindPKModel.stepDescBk
                }

                Row {
                    objectName: "pkCountDown"
                    anchors.centerIn: stepDesc
                    spacing: 2
                    visible: blindPKModel.isPKing

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: "qrc:/resource/seat/vs.png"
                    }

                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: blindPKModel.pkCountDown
                        color: "white"
                        font.family: "DIN Alternate Bold"
                        font.pixelSize: 12
                    }
                }
            }

            // Female side: the male side's mirror image.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true

                AvaItem {
                    id: femaleAvatar
                    objectName: "femaleAvatar"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    avaImageSource: root.rightAvatar

                    Rectangle {
                        objectName: "femaleMask"
                        anchors.fill: parent
                        radius: width / 2
                        visible: root.punishing
                        color: root.rightWin ? "transparent" : "#80000000"
                        border.width: root.rightWin ? 1 : 0
                        border.color: "#FFFFD476"
                    }

                    Image {
                        objectName: "femaleResultTag"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        visible: blindPKModel.isPunish
                        source: root.rightPKResultTag
                    }
                }

                Item {
                    anchors.left: femaleAvatar.right
                    anchors.leftMargin: 8
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 6
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6

                    PlainText {
                        objectName: "femaleNick"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        text: root.rightNick
                        color: root.nickColor(root.rightWin)
                        font.pixelSize: 12
                    }

                    PlainText {
                        id: femaleCharm
                        objectName: "femaleCharm"
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        text: root.rightCharm
                        color: root.charmColor(root.rightWin)
                        font.family: "DIN Alternate Bold"
                        font.pixelSize: 16
                    }

                    PlainText {
                        id: femaleCharmAdd
                        objectName: "femaleCharmAdd"
                        anchors.left: femaleCharm.right
                        anchors.leftMargin: 4
                        y: 25
                        opacity: 0
                        color: "#FF78FFE0"
                        font.family: "DIN Alternate Bold"
                        font.pixelSize: 12
                    }
                }
            }
        }
    }

    Image {
        objectName: "borderShadow"
        anchors.centerIn: parent
        source: "qrc:/resource/seat/border_shadow.png"
    }

    CommonAnimateImage {
        objectName: "borderEffect"
        anchors.centerIn: parent
        visible: blindPKModel.isPKing
        playing: blindPKModel.isPKing
        cacheSource: "qrc:/resource/seat/border_effect.apng"
    }

    ParallelAnimation {
        id: maleCharmRise
        objectName: "maleCharmRise"

        NumberAnimation { target: maleCharmAdd; property: "y"; from: 25; to: 10; duration: 1500; easing.type: Easing.OutQuad }
        NumberAnimation { target: maleCharmAdd; property: "opacity"; from: 1; to: 0; duration: 1500; easing.type: Easing.OutQuad }
    }

    ParallelAnimation {
        id: femaleCharmRise
        objectName: "femaleCharmRise"

        NumberAnimation { target: femaleCharmAdd; property: "y"; from: 25; to: 10; duration: 1500; easing.type: Easing.OutQuad }
        NumberAnimation { target: femaleCharmAdd; property: "opacity"; from: 1; to: 0; duration: 1500; easing.type: Easing.OutQuad }
    }

    Connections {
        target: blindPKModel

        function onAdjustBk() {
            root.calcWidth()
        }

        function onMaleCharmAddChanged(charm) {
            maleCharmAdd.text = charm
            maleCharmRise.restart()
            maleGain.replay()
        }

        function onFemaleCharmAddChanged(charm) {
            femaleCharmAdd.text = charm
            femaleCharmRise.restart()
            femaleGain.replay()
        }
    }
}
