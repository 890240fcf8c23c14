import QtQuick 2.12
import "../../../Common"

// A text button of the tool bar's right row: the up-seat buttons, the
// dispatch button and the leave-seat button.
RadiusBlueButton {
    // What the room logic is told on a click (the seat type of an up-seat button).
    property var btnId

    textColorNormal: "white"
    textColorDisable: "#FFD4D4D5"
    backColorNormal: "#1AFFFFFF"
    backColorHover: "#FF3EC4FF"
    borderWidth: 0
}
