import QtQuick 2.12
import "../../../Common"

// A reverb preset of the sound-effect window: its picture and name, with a
// check mark over it while chosen.
CommonButton {
    id: root

    property var btnName
    // The preset sent to the audio-effect model (none for the off button).
    property var index: 0

    width: 104
    height: 104
    checkable: true

    Text {
        anchors.centerIn: parent
        text: root.btnName === undefined ? "" : root.btnName
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 16
        font.family: "Alibaba PuHuiTi M"
    }

    CommonImage {
        objectName: "checkMark"
        width: 104
        height: 104
        cacheSource: "qrc:/resource/chatroom/audiotool/icon_check.png"
        visible: root.checked
    }
}
