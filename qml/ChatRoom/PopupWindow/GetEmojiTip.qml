import QtQuick 2.12

// The tip of new emojis to try (shown in the room's tip pop-up). An
// explanation that fills its width takes a second line: the tip grows 20.
Rectangle {
    id: root

    readonly property int explainMaxWidth: 344

    width: 400
    height: explain.width >= explainMaxWidth ? 247 : 227
    color: "#292A2F"

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        Item {
            width: 1
            height: 25
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: windowTipsModel.title
            textFormat: Text.PlainText
            color: "#D4D4D5"
            font.pixelSize: 16
        }

        Item {
            width: 1
            height: 12
        }

        Text {
            id: explain
            objectName: "explain"

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, root.explainMaxWidth)
            horizontalAlignment: Text.AlignHCenter
            text: windowTipsModel.explain
            textFormat: Text.PlainText
            color: "#A2A3A5"
            font.pixelSize: 14
            wrapMode: Text.WrapAnywhere
            elide: Text.ElideMiddle
        }

        Item {
            width: 1
            height: 16
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Repeater {
                model: windowTipsModel.imgContents

                Image {
                    height: 40
                    sourceSize.height: 40
                    fillMode: Image.PreserveAspectFit
                    source: modelData
                }
            }
        }

        Item {
            width: 1
            height: 32
        }

        TipButtons {
            anchors.horizontalCenter: parent.horizontalCenter
            actionText: qsTr("去互动")
            onActionClicked: emojiTabModel.showEmojiView(windowTipsModel.tabId)
        }
    }
}
