import QtQuick 2.12
import QtQuick.Controls 2.12
import "ButtonLook.js" as ButtonLook

// A button sized by its text plus padding (or a fixed width), coloured per
// state. Unset states take a neighbour's colour; there is no checked look
// while disabled.
Button {
    id: control

    property int fixdWidth: width
    property bool autoFixdWidth: false
    property int horizonTextPadding: 32
    property int verticalTextPadding: 7
    property int borderWidth: 1

    property string borderColorNormal: "blue"
    property string borderColorHorver: borderColorNormal
    property string borderColorPressed: borderColorHorver
    property string borderColorDisable: borderColorNormal
    property string borderColorNormalChecked: borderColorNormal
    property string borderColorHorverChecked: borderColorNormalChecked
    property string borderColorPressedChecked: borderColorHorverChecked

    property int recRadius: 0
    property string textStr: qsTr("文字按钮")
    property int textFont: 14
    property var fontWeight: Font.DemiBold

    property string textColorNormal: "white"
    property string textColorDisable: textColorNormal
    property string textColorHover: textColorNormal
    property string textColorPressed: textColorHover
    property string textColorNormalChecked: "white"
    property string textColorHoverChecked: textColorNormalChecked
    property string textColorPressedChecked: textColorHoverChecked

    property string backColorNormal: "transparent"
    property string backColorDisable: backColorNormal
    property string backColorHover: backColorNormal
    property string backColorPressed: backColorHover
    property string backColorNormalChecked: backColorHover
    property string backColorHoverChecked: backColorNormalChecked
    property string backColorPressedChecked: backColorHoverChecked

    implicitWidth: autoFixdWidth ? fixdWidth : label.implicitWidth + horizonTextPadding
    implicitHeight: label.implicitHeight + verticalTextPadding
    padding: 0
    hoverEnabled: true

    contentItem: Text {
        id: label
        text: control.textStr
        textFormat: Text.PlainText
        font.pixelSize: control.textFont
        font.weight: control.fontWeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: ButtonLook.byNestedTest(control, [
            control.textColorNormal, control.textColorHover,
            control.textColorPressed, control.textColorDisable,
            control.textColorNormalChecked, control.textColorHoverChecked,
            control.textColorPressedChecked], true)
    }

    background: Rectangle {
        radius: control.recRadius
        border.width: control.borderWidth
        border.color: ButtonLook.byNestedTest(control, [
            control.borderColorNormal, control.borderColorHorver,
            control.borderColorPressed, control.borderColorDisable,
            control.borderColorNormalChecked, control.borderColorHorverChecked,
            control.borderColorPressedChecked], true)
        color: ButtonLook.byNestedTest(control, [
            control.backColorNormal, control.backColorHover,
            control.backColorPressed, control.backColorDisable,
            control.backColorNormalChecked, control.backColorHoverChecked,
            control.backColorPressedChecked], true)
    }

    // Takes no buttons: it only shows the pointing hand over the whole button.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
