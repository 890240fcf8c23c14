import QtQuick 2.12
import QtQuick.Controls 2.12

// A tool tip shown exactly while its control `btnName` is hovered.
ToolTip {
    id: root

    property var btnName

    visible: !!btnName && !!btnName.hovered
    // Hides at once when the control stops being hovered.
    exit: null

    contentItem: CommonText {
        text: root.text
        color: "white"
        font.pixelSize: 14
    }

    background: Rectangle {
        color: "#424449"
    }
}
