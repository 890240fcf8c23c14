import QtQuick 2.13

// A pink speech bubble with an arrow under it and an optional close button.
// The close button hides the bubble (overriding the user's visibility
// binding until the user sets it again) and then emits `closeClicked`.
Item {
    id: root

    property string proText
    property bool bClose: false
    property int proHorizontalPadding
    property int arrowrightTargin: proHorizontalPadding

    signal closeClicked()

    width: bubbleText.width + proHorizontalPadding + (bClose ? 20 : 0)
    height: 34

    Rectangle {
        id: bar
        width: content.width + 2 * root.proHorizontalPadding
        height: 34 - arrow.height
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#FFF849DF" }
            GradientStop { position: 1; color: "#FFFE3D9C" }
        }

        Row {
            id: content
            anchors.centerIn: parent
            spacing: 2

            CommonText {
                id: bubbleText
                anchors.verticalCenter: parent.verticalCenter
                text: root.proText
                color: "white"
                font.pixelSize: 14
            }

            CommonButton {
                objectName: "closeButton"
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                visible: root.bClose
                backImageNormal: "qrc:/resource/main/icon_inroom_close.png"
                backImageHover: "qrc:/resource/main/icon_inroom_close.png"
                onClicked: {
                    root.visible = false
                    root.closeClicked()
                }
            }
        }
    }

    Image {
        id: arrow
        anchors.top: bar.bottom
        anchors.right: bar.right
        anchors.rightMargin: root.arrowrightTargin
        source: "qrc:/resource/common/pic_box_arrow_pinkdown.png"
    }
}
