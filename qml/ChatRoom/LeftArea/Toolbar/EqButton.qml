import QtQuick 2.12
import "../../../Common"

// An equaliser preset of the sound-effect window.
RadiusBlueButton {
    // The preset sent to the audio-effect model (none for the off button).
    property var index: 0

    checkable: true
    verticalTextPadding: 8
    horizonTextPadding: 76
    borderWidth: 0
}
