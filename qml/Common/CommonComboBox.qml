import QtQuick 2.12
import QtQuick.Controls 2.12

// A dark combo box; users give `model` and read `currentIndex` or `currentText`.
ComboBox {
    id: control

    hoverEnabled: true

    background: Rectangle {
        color: "#333439"
        radius: 2
        border.width: control.popup.visible ? 1 : 0
        border.color: "#3999FF"
    }

    contentItem: CommonText {
        leftPadding: 12
        text: control.displayText
        color: "#E8E8E9"
        font.weight: Font.Medium
        font.pixelSize: 14
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    // An open chevron: down while the list is closed, up while it is open.
    indicator: Canvas {
        id: chevron
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        width: 8
        height: 5

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = "#E8E8E9"
            ctx.lineWidth = 1
            ctx.beginPath()
            if (control.popup.visible) {
                ctx.moveTo(0, height)
                ctx.lineTo(width / 2, 0)
                ctx.lineTo(width, height)
            } else {
                ctx.moveTo(0, 0)
                ctx.lineTo(width / 2, height)
                ctx.lineTo(width, 0)
            }
            ctx.stroke()
        }

        Connections {
            target: control
            function onCurrentIndexChanged() { chevron.requestPaint() }
            function onPressedChanged() { chevron.requestPaint() }
        }
        // The list also closes on outside clicks, which press nothing here.
        Connections {
            target: control.popup
            function onVisibleChanged() { chevron.requestPaint() }
        }
    }

    delegate: ItemDelegate {
        width: control.width
        highlighted: control.highlightedIndex === index
        hoverEnabled: true

        contentItem: CommonText {
            text: control.textRole ? (Array.isArray(control.model) ? modelData[control.textRole]
                                                                   : model[control.textRole])
                                   : modelData
            color: highlighted ? "#16AEF0" : "#E8E8E9"
            font.pixelSize: 14
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            color: highlighted ? "#3D3E43" : "#333439"
        }
    }

    popup: Popup {
        y: control.height - 1
        width: control.width
        height: 170
        padding: 1

        contentItem: ListView {
            clip: true
            // Rows exist only while the list is open.
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }

        background: Rectangle {
            color: "#FF333439"
            border.width: 1
            border.color: "#3999FF"
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }
}
