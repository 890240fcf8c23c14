import QtQuick 2.12
import QtQuick.Controls 2.12
import "ButtonLook.js" as ButtonLook

// A button like Button2 whose content is an icon beside the text, the pair
// centred in the button. The icon, like the colours, is given per state; the
// background is always the state's colour (no gradient).
Button {
    id: control

    enum IconPos {
        IconBehindText = 0,
        IconBeforeText = 1
    }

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

    property string normalIcon: ""
    property string hoverIcon: normalIcon
    property string pressedIcon: hoverIcon
    property string disabledIcon: normalIcon
    property string checkedNomalIcon: normalIcon
    property string checkedHoverIcon: checkedNomalIcon
    property string checkedPressedIcon: checkedHoverIcon
    property string checkedDisabledIcon: checkedNomalIcon

    property int iconWidth: iconImage.implicitWidth
    property int iconHeight: iconImage.implicitHeight
    property int iconPos: IconButton.IconBeforeText

    signal entered()
    signal exited()

    hoverEnabled: true
    onHoveredChanged: hovered ? entered() : exited()

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            spacing: control.spacing
            layoutDirection: control.iconPos === IconButton.IconBehindText ? Qt.RightToLeft : Qt.LeftToRight

            Image {
                id: iconImage
                objectName: "icon"
                anchors.verticalCenter: parent.verticalCenter
                visible: control.normalIcon !== ""
                width: control.iconWidth
                height: control.iconHeight
                source: ButtonLook.byPrecedence(control, [
                    control.normalIcon, control.hoverIcon,
                    control.pressedIcon, control.disabledIcon,
                    control.checkedNomalIcon, control.checkedHoverIcon,
                    control.checkedPressedIcon, control.checkedDisabledIcon])
            }

            Text {
                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                visible: control.text !== ""
                text: control.text
                textFormat: Text.PlainText
                font: control.font
                color: ButtonLook.byPrecedence(control, [
                    control.normalTextColor, control.hoverTextColor,
                    control.pressedTextColor, control.disabledTextColor,
                    control.checkedNomalTextColor, control.checkedHoverTextColor,
                    control.checkedPressedTextColor, control.checkedDisabledTextColor])
            }
        }
    }

    background: Rectangle {
        radius: control.radius
        border.width: control.borderWidth
        border.color: ButtonLook.byPrecedence(control, [
            control.normalBorderColor, control.hoverBorderColor,
            control.pressedBorderColor, control.disabledBorderColor,
            control.checkedNormalBorderColor, control.checkedHoverBorderColor,
            control.checkedPressedBorderColor, control.checkedDisabledBorderColor])
        color: ButtonLook.byPrecedence(control, [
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
