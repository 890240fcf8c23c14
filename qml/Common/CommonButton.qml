import QtQuick 2.12
import QtQuick.Controls 2.12
import "ButtonLook.js" as ButtonLook

// A button drawn by a cached picture per state. Unset states take a
// neighbour's picture; a hovered or pressed picture set to the empty string
// counts as unset and shows the (checked) normal picture.
AbstractButton {
    id: control

    property string backImageNormal: ""
    property string backImageHover: backImageNormal
    property string backImagePressed: backImageHover
    property string backImageNormalChecked: backImageHover
    property string backImageHoverChecked: backImageNormalChecked
    property string backImagePressedChecked: backImageHoverChecked
    property string backImageDisabled: backImageNormal

    function orElse(picture, fallback) {
        return picture !== "" ? picture : fallback
    }

    hoverEnabled: true

    background: CommonImage {
        cacheSource: ButtonLook.byNestedTest(control, [
            control.backImageNormal,
            control.orElse(control.backImageHover, control.backImageNormal),
            control.orElse(control.backImagePressed, control.backImageNormal),
            control.backImageDisabled,
            control.backImageNormalChecked,
            control.orElse(control.backImageHoverChecked, control.backImageNormalChecked),
            control.orElse(control.backImagePressedChecked, control.backImageNormalChecked)], true)
    }

    // Takes no buttons: it only shows the pointing hand over the whole button.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
