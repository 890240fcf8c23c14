import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The input row's speech menu: normal speech or a noble barrage. The mode
// lives in `nobleLogicHandler.mode`; the menu keeps only which row is hovered.
Popup {
    id: root

    property int itemHeight: 36
    property int verMargin: 4
    property int itemLeftMargin: 12
    property int itemSpace: 7
    // The row under the pointer, -1 for none.
    property int hoveredIndex: -1

    function widestRow() {
        var widest = 0
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.itemAt(i)
            if (row)
                widest = Math.max(widest, row.contentWidth)
        }
        return widest
    }

    function choose(mode) {
        close()
        hoveredIndex = -1
        nobleLogicHandler.mode = mode
    }

    // 120 wide, wider when a row's text and badge need more: the badge's
    // amount is the model's text, of any length.
    width: Math.max(120, widestRow() + 2 * itemLeftMargin)
    height: panel.height + arrow.height
    padding: 0
    background: null

    contentItem: Item {
        Rectangle {
            id: panel
            objectName: "panel"
            width: root.width
            height: 2 * root.itemHeight + 2 * root.verMargin
            color: "#FF292A2F"

            Column {
                y: root.verMargin
                width: parent.width

                Repeater {
                    id: rows

                    model: [
                        { text: qsTr("普通发言"), icon: "qrc:/resource/chatroom/noble/normal.png",
                          hoverIcon: "qrc:/resource/chatroom/noble/normal_hover.png" },
                        { text: qsTr("弹幕"), icon: "qrc:/resource/chatroom/noble/noble.png",
                          hoverIcon: "qrc:/resource/chatroom/noble/noble_hover.png" }
                    ]

                    Rectangle {
                        id: row

                        readonly property bool highlighted: root.hoveredIndex === index
                                                            || nobleLogicHandler.mode === index
                        readonly property real contentWidth: line.width

                        objectName: "modeRow" + index
                        width: parent.width
                        height: root.itemHeight
                        color: root.hoveredIndex === index ? "#FF333439" : "transparent"

                        Row {
                            id: line

                            x: root.itemLeftMargin
                            height: parent.height
                            spacing: root.itemSpace

                            Image {
                                objectName: "icon"
                                anchors.verticalCenter: parent.verticalCenter
                                source: row.highlighted ? modelData.hoverIcon : modelData.icon
                            }

                            PlainText {
                                objectName: "label"
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.text
                                color: row.highlighted ? "#FF16AEF0" : "#FFE8E8E9"
                                font.pixelSize: 14
                            }

                            Rectangle {
                                objectName: "badge"
                                anchors.verticalCenter: parent.verticalCenter
                                width: amountText.width + 6
                                height: amountText.height + 2
                                radius: height / 2
                                color: "#FF35230D"
                                border.width: 1
                                border.color: "#FF806147"
                                visible: index === 1 && nobleLogicHandler.barrageAmount !== ""

                                PlainText {
                                    id: amountText
                                    anchors.centerIn: parent
                                    text: nobleLogicHandler.barrageAmount
                                    color: "#FFE6A581"
                                    font.family: "DIN Alternate"
                                    font.pixelSize: 12
                                }
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onEntered: root.hoveredIndex = index
                            onExited: {
                                if (root.hoveredIndex === index)
                                    root.hoveredIndex = -1
                            }
                            onClicked: root.choose(index)
                        }
                    }
                }
            }
        }

        Image {
            id: arrow
            objectName: "arrow"
            x: 11
            y: panel.height
            source: "qrc:/resource/common/pic_box_arrow_down.png"
        }
    }
}
