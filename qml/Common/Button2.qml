import QtQuick 2.12
import QtQuick.Controls 2.12
import "ButtonLook.js" as ButtonLook

// A text button coloured per state. Every colour left unset takes the colour
// of the state it falls back to, so a button given only its normal colours
// looks the same in every state.
Button {
    id: control

    property int textVerticalAlignment: Text.AlignVCenter
    property int textHorizontalAlignment: Text.AlignHCenter
    property int radius: 0
    property int borderWidth: 1

    property string normalTextColor: "white"
    property string hoverTextColor: normalTextColor
    property string pressedTextColor: hoverTextColor
    property string disabledTextColor: normalTextColor
    property string checkedNomalTextColor: normalTextColor
    property string checkedHoverTextColor: checkedNomalTextColor
    property string checkedPressedTextColor: checkedHoverTextColor
    property string checkedDisabledTextColor: checkedNomalTextColor

    property string normalBackgroundColor: "transparent"
    property string hoverBackgroundColor: normalBackgroundColor
    property string pressedBackgroundColor: hoverBackgroundColor
    property string disabledBackgroundColor: normalBackgroundColor
    property string checkedNormalBackgroundColor: normalBackgroundColor
    property string checkedHoverBackgroundColor: checkedNormalBackgroundColor
    property string checkedPressedBackgroundColor: checkedHoverBackgroundColor
    property string checkedDisabledBackgroundColor: checkedNormalBackgroundColor

    property string normalBorderColor: "transparent"
    property string hoverBorderColor: normalBorderColor
    property string pressedBorderColor: hoverBorderColor
    property string disabledBorderColor: normalBorderColor
    property string checkedNormalBorderColor: normalBorderColor
    property string checkedHoverBorderColor: checkedNormalBorderColor
    property string checkedPressedBorderColor: checkedHoverBorderColor
    property string checkedDisabledBorderColor: checkedNormalBorderColor

    // Two colours: a horizontal gradient that replaces the state backgrounds
    // unless both are "transparent".
    property var gradients: ["transparent", "transparent"]

    signal entered()
    signal exited()

    hoverEnabled: true
    onHoveredChanged: hovered ? entered() : exited()

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        horizontalAlignment: control.textHorizontalAlignment
        verticalAlignment: control.textVerticalAlignment
        color: ButtonLook.byPrecedence(control, [
            control.normalTextColor, control.hoverTextColor,
            control.pressedTextColor, control.disabledTextColor,
            control.checkedNomalTextColor, control.checkedHoverTextColor,
            control.checkedPressedTextColor, control.checkedDisabledTextColor])
    }

    background: Rectangle {
        readonly property bool useGradient: control.gradients[0] !== "transparent"
                                            || control.gradients[1] !== "transparent"
        property Gradient horizontalGradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: control.gradients[0] }
            GradientStop { position: 1; color: control.gradients[1] }
        }

        radius: control.radius
        border.width: control.borderWidth
        border.color: ButtonLook.byPrecedence(control, [
            control.normalBorderColor, control.hoverBorderColor,
            control.pressedBorderColor, control.disabledBorderColor,
            control.checkedNormalBorderColor, control.checkedHoverBorderColor,
            control.checkedPressedBorderColor, control.checkedDisabledBorderColor])
        gradient: useGradient ? horizontalGradient : null
        // Under a gradient the colour is not drawn, but it must not be fully
        // transparent: Qt Quick skips a transparent rectangle without a
        // border altogether, gradient and all.
        color: useGradient ? "white" : ButtonLook.byPrecedence(control, [
            control.normalBackgroundColor, control.hoverBackgroundColor,
            control.pressedBackgroundColor, control.disabledBackgroundColor,
            control.checkedNormalBackgroundColor, control.checkedHoverBackgroundColor,
            control.checkedPressedBackgroundColor, control.checkedDisabledBackgroundColor])
    }

    // Takes no buttons: it only shows the pointing hand over the whole button.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
