import QtQuick 2.12
import QtQuick.Controls 2.12
import "ButtonLook.js" as ButtonLook

// A checkable category choice. The users keep checkid and bigGod on the
// button to know which category it stands for.
Button {
    id: control

    property int bWidth: 82
    property int bHeight: 28
    property string strName: ""
    property string checkid: ""
    property int bigGod: 0
    property bool btnChecked: false
    property int borderWidth: 0
    property int recRadius: 2
    property string textStr: qsTr("文字按钮")
    property int textFont: 14

    property string textColorNormal: "white"
    property string textColorHover: textColorNormal
    property string textColorPressed: textColorHover
    property string textColorNormalChecked: "white"
    property string textColorHoverChecked: textColorNormalChecked
    property string textColorPressedChecked: textColorHoverChecked

    // Longer names than this are cut at the button's width.
    readonly property int elideFrom: 85

    implicitWidth: bWidth
    implicitHeight: bHeight
    padding: 0
    checkable: true
    checked: btnChecked
    hoverEnabled: true

    contentItem: Item {
        Text {
            objectName: "label"
            anchors.centerIn: parent
            width: implicitWidth > control.elideFrom ? control.bWidth : implicitWidth
            elide: implicitWidth > control.elideFrom ? Text.ElideRight : Text.ElideNone
            text: control.strName
            textFormat: Text.PlainText
            font.pixelSize: control.textFont
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: ButtonLook.byNestedTest(control, [
                control.textColorNormal, control.textColorHover,
                control.textColorPressed, control.textColorNormal,
                control.textColorNormalChecked, control.textColorHoverChecked,
                control.textColorPressedChecked], false)
        }
    }

    background: Rectangle {
        radius: control.recRadius
        border.width: control.borderWidth
        border.color: "white"
        color: ButtonLook.byNestedTest(control, [
            "#0DFFFFFF", "#33FFFFFF", "#CC16AEF0", "#0DFFFFFF",
            "#CC16AEF0", "#CC16AEF0", "#CC16AEF0"], false)
    }

    // Takes no buttons: it only shows the pointing hand over the whole button.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
