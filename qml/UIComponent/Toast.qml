import QtQuick 2.12
import QtQuick.Controls 2.12

// A sample pop-up with a fixed text; no view creates it.
Popup {
    id: root

    background: Rectangle {
        color: "black"
        radius: 4
    }

    contentItem: Text {
        text: qsTr("toast测试")
        color: "white"
        font.pixelSize: 16
    }

    enter: Transition {
        NumberAnimation { property: "scale"; from: 0; to: 1; duration: 200; easing.type: Easing.OutElastic; easing.amplitude: 1.5; easing.period: 1 }
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250; easing.type: Easing.OutElastic }
    }

    exit: Transition {
        NumberAnimation { property: "scale"; from: 0.7; to: 0; duration: 100 }
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 250 }
    }
}
