import QtQuick 2.12
import QtQuick.Controls 2.12

// A tab of a tab bar: its label coloured by state and a short line under it while checked.
TabButton {
    id: control

    property string buttonText
    property var fontSize: 14
    property string textNormalColor: "#99FFFFFF"
    property string textHoverColor: textNormalColor
    property string textCheckColor: textHoverColor
    property string lineColor: "#E6FFFFFF"
    property var fontWeight: Font.DemiBold

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + 8
    hoverEnabled: true

    background: Item {}
    contentItem: Item {}

    CommonText {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: control.buttonText
        color: control.checked ? control.textCheckColor
                               : control.hovered ? control.textHoverColor : control.textNormalColor
        font.pixelSize: control.fontSize
        font.weight: control.fontWeight
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 25
        height: 4
        radius: 2
        color: control.lineColor
        visible: control.checked
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
