import QtQuick 2.12
import QtQuick.Controls 2.12

// A radio button with its label `qstrText`; exclusive among its siblings.
RadioButton {
    id: control

    property var qstrText: ""

    implicitWidth: label.width + 22
    implicitHeight: label.height
    padding: 0
    spacing: 8

    indicator: null
    background: Item {}

    contentItem: Row {
        spacing: 8

        Image {
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            source: control.checked ? "qrc:/resource/common/radio_checked.png"
                                    : "qrc:/resource/common/radio_normal.png"
        }

        CommonText {
            id: label
            text: control.qstrText
            color: "#FFE8E8E9"
            font.pixelSize: 14
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
