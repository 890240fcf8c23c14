import QtQuick 2.12
import QtQuick.Controls 2.12
import "ButtonLook.js" as ButtonLook

// A button drawn by one picture per state; unset states take a neighbour's
// picture.
AbstractButton {
    id: control

    property string normalImage: ""
    property string hoverImage: normalImage
    property string pressedImage: hoverImage
    property string disabledImage: normalImage
    property string checkedNomalImage: normalImage
    property string checkedHoverImage: checkedNomalImage
    property string checkedPressedImage: checkedHoverImage
    property string checkedDisabledImage: checkedNomalImage

    hoverEnabled: true

    contentItem: Image {
        source: ButtonLook.byPrecedence(control, [
            control.normalImage, control.hoverImage,
            control.pressedImage, control.disabledImage,
            control.checkedNomalImage, control.checkedHoverImage,
            control.checkedPressedImage, control.checkedDisabledImage])
    }

    // Takes no buttons: it only shows the pointing hand over the whole button.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
