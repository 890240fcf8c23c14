import QtQuick 2.12
import "ButtonLook.js" as ButtonLook

// A Button2 whose content is an icon beside the text, the pair centred in the
// button. The icon, like the colours, is given per state.
Button2 {
    id: control

    enum IconPos {
        IconBehindText = 0,
        IconBeforeText = 1
    }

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
}
