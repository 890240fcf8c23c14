import QtQuick 2.12
import QtQuick.Controls 2.12
import "ButtonLook.js" as ButtonLook

// A rounded button with an optional picture before its text, sized by its
// content plus margins. It has no disabled look: a disabled button keeps its
// normal look.
Button {
    id: control

    property bool imgVisible: true
    property int innnerVerticalMargin: 3
    property int innerMargin: 11
    property int innerSpacing: 4
    property int borderWidth: 0
    property int recRadius: 14
    property string textStr: qsTr("文字按钮")
    property int textFont: 14

    property string borderColorNormal: "blue"
    property string borderColorHorver: "blue"
    property string borderColorPressed: "blue"
    property string borderColorNormalChecked: "blue"
    property string borderColorHorverChecked: "blue"
    property string borderColorPressedChecked: "blue"

    property string textColorNormal: "white"
    property string textColorHover: textColorNormal
    property string textColorPressed: textColorHover
    property string textColorNormalChecked: textColorHover
    property string textColorHoverChecked: textColorNormalChecked
    property string textColorPressedChecked: textColorHoverChecked

    property string backColorNormal: "#1AFFFFFF"
    property string backColorHover: backColorNormal
    property string backColorPressed: backColorHover
    property string backColorNormalChecked: backColorHover
    property string backColorHoverChecked: backColorNormalChecked
    property string backColorPressedChecked: backColorHoverChecked

    property string imageNormal: ""
    property string imageHover: imageNormal
    property string imagePressed: imageHover
    property string imageNormalChecked: imageHover
    property string imageHoverChecked: imageNormalChecked
    property string imagePressedChecked: imageHoverChecked

    // Not the picture's own visible: a hidden button keeps its size.
    readonly property bool pictureShown: imgVisible && picture.source != ""

    // The looks by state, in ButtonLook's order; the disabled slot is never
    // picked.
    function look(normal, hover, pressed, normalChecked, hoverChecked, pressedChecked) {
        return ButtonLook.byNestedTest(control, [normal, hover, pressed, normal,
                                                 normalChecked, hoverChecked, pressedChecked], false)
    }

    implicitWidth: label.implicitWidth + (pictureShown ? picture.width + innerSpacing : 0) + 2 * innerMargin
    implicitHeight: label.implicitHeight + 2 * innnerVerticalMargin
    padding: 0
    hoverEnabled: true

    contentItem: Item {
        Row {
            anchors.centerIn: parent
            spacing: control.textStr === "" ? 0 : control.innerSpacing

            Image {
                id: picture
                objectName: "picture"
                anchors.verticalCenter: parent.verticalCenter
                cache: false
                source: control.look(control.imageNormal, control.imageHover, control.imagePressed,
                                     control.imageNormalChecked, control.imageHoverChecked,
                                     control.imagePressedChecked)
                visible: control.pictureShown
            }

            Text {
                id: label
                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                text: control.textStr
                textFormat: Text.PlainText
                font.pixelSize: control.textFont
                font.weight: Font.Medium
                color: control.look(control.textColorNormal, control.textColorHover, control.textColorPressed,
                                    control.textColorNormalChecked, control.textColorHoverChecked,
                                    control.textColorPressedChecked)
            }
        }
    }

    background: Rectangle {
        radius: control.recRadius
        border.width: control.borderWidth
        border.color: control.look(control.borderColorNormal, control.borderColorHorver,
                                   control.borderColorPressed, control.borderColorNormalChecked,
                                   control.borderColorHorverChecked, control.borderColorPressedChecked)
        color: control.look(control.backColorNormal, control.backColorHover, control.backColorPressed,
                            control.backColorNormalChecked, control.backColorHoverChecked,
                            control.backColorPressedChecked)
    }

    // Takes no buttons: it only shows the pointing hand over the whole button.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
