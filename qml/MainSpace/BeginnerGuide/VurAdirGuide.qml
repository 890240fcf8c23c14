import QtQuick 2.12
import "../../Common"

// Filled in when the premium-dispatch guide lands.
CommonBorderImage {
    function showAndActive() {
        visible = true
    }

    anchors.fill: parent
    visible: false
}
