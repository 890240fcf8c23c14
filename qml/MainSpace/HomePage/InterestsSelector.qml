import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 2.12
import QtTorvel.Window 1.0
import quorvel.ui 1.0
import "../../Common"

// The interest chooser of the profile editor: every interest as a checkable
// button, at most 5 chosen. Each time it shows, the list is loaded afresh and
// the interests chosen before count from the start.
Window {
    id: root

    readonly property int maxCount: 5
    property var selectedCount: 0
    // Interest id to name, for the interests checked now.
    property var resultIdList: ({})

    signal confirmClicked(var selectedlist)

    // Adds or removes one interest from the choice; a fresh object each time,
    // so bindings on the list follow.
    function count(id, name, add) {
        var list = {}
        for (var key in resultIdList)
            list[key] = resultIdList[key]
        if (add)
            list[id] = name
        else
            delete list[id]
        resultIdList = list
        selectedCount += add ? 1 : -1
    }

    width: 400
    height: 365
    color: "#2F3035"
    flags: Qt.FramelessWindowHint | Qt.Tool | Qt.WindowStaysOnTopHint

    // Rows that survive the reload are counted again, as if they had just
    // been created.
    onVisibleChanged: {
        if (!visible)
            return
        selectedCount = 0
        resultIdList = {}
        var i
        for (i = 0; i < interestButtons.count; ++i)
            interestButtons.itemAt(i).counted = false
        interestsModel.getInterestsList()
        for (i = 0; i < interestButtons.count; ++i)
            interestButtons.itemAt(i).follow()
    }

    FramelessHelper {
    }

    InterestsListModel {
        id: interestsModel

        objectName: "interestsModel"
    }

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        height: 44
        title: qsTr("选择兴趣标签(") + root.selectedCount + "/" + root.maxCount + ")"
        titleTextColor: "#FFA2A3A5"
        titleFont: 14
        fontWeight: Font.Normal
        bkColor: "transparent"
        targetWindow: root

        CommonButton {
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            backImageNormal: "qrc:/resource/chatroom/roomHelper/icon_helper_close.png"
            backImageHover: "qrc:/resource/chatroom/roomHelper/icon_helper_close_hover.png"
            onClicked: root.close()
        }
    }

    Rectangle {
        id: line

        y: titleBar.height
        width: root.width
        height: 1
        color: "#0DFFFFFF"
    }

    // Every button lives as long as its row, so a checked one keeps its
    // place in the count while scrolled away. A button may outlive its row
    // for a moment while the list reloads; its roles then read undefined.
    Flickable {
        objectName: "interestGrid"
        x: 20
        y: line.y + line.height
        width: root.width - 40
        height: buttonRow.y - 40 - y
        clip: true
        contentWidth: width
        contentHeight: grid.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: CommonScrollBar {}

        Grid {
            id: grid

            columns: 3

            Repeater {
                id: interestButtons

                model: interestsModel

                delegate: Item {
                    id: cell

                    // This row is in the count and the result list.
                    property bool counted: false

                    // Brings the count in step with the button.
                    function follow() {
                        if (button.checked !== counted) {
                            counted = button.checked
                            root.count(model.id, model.name, counted)
                        }
                    }

                    width: 120
                    height: 56

                    Component.onCompleted: follow()

                    Button {
                        id: button

                        objectName: "interest" + model.id
                        anchors.centerIn: parent
                        width: 104
                        height: 32
                        padding: 0
                        checkable: true
                        checked: !!model.selected
                        enabled: checked || root.selectedCount < root.maxCount
                        hoverEnabled: true
                        text: model.name || ""
                        onCheckedChanged: cell.follow()

                        contentItem: CommonText {
                            text: button.text
                            color: button.checked || button.hovered ? "white" : "#A2A3A5"
                            font.pixelSize: 14
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }

                        background: Rectangle {
                            radius: 16
                            color: button.checked || button.hovered ? "#16AEF0" : "#3D3E43"
                        }

                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.NoButton
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }
        }
    }

    Row {
        id: buttonRow

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 24 - height
        spacing: 12

        Button {
            id: confirmButton

            objectName: "confirmButton"
            width: 76
            height: 32
            padding: 0
            text: qsTr("确定")
            onClicked: {
                root.confirmClicked(root.resultIdList)
                root.close()
            }

            contentItem: CommonText {
                text: confirmButton.text
                color: "white"
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            background: Rectangle {
                radius: 16
                color: "#16AEF0"
            }
        }

        Button {
            id: cancelButton

            objectName: "cancelButton"
            width: 76
            height: 32
            padding: 0
            text: qsTr("取消")
            onClicked: root.close()

            contentItem: CommonText {
                text: cancelButton.text
                color: "#A2A3A5"
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            background: Rectangle {
                radius: 16
                color: "transparent"
                border.width: 1
                border.color: "#747578"
            }
        }
    }
}
