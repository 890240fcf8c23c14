import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../../Common"

// The volume pop-up over a tool-bar button: a vertical slider from 0 to 100
// on a dark block with an arrow pointing down at the button.
Popup {
    id: root

    property var vol: 0

    // Set once the slider holds its first volume: taking the model's volume
    // is not a change to report back to it.
    property bool ready: false

    signal volumeChanged(var volume)

    function setVolume(volume) {
        slider.value = volume
    }

    width: 40
    height: 129
    padding: 0

    Component.onCompleted: ready = true

    background: Item {
        Rectangle {
            width: parent.width
            height: 122
            color: "#FF292A2F"
        }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            source: "qrc:/resource/common/pic_box_arrow_down.png"
        }
    }

    contentItem: Item {
        CommonSlider {
            id: slider
            objectName: "slider"

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            height: 102
            from: 0
            to: 100
            value: root.vol
            onValueChanged: {
                if (root.ready)
                    root.volumeChanged(value)
            }
        }
    }
}
