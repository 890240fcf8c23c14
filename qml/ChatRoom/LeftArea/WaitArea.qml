import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import "../UserList"

// The microphone queues: a tab per queue with its number of users, the clear
// button, the host's mic control in a dispatch room and the queue's users.
Item {
    id: root

    // The btnType of the queue tab last clicked (0 until the first click).
    property var currentType: 0
    // The index of the checked queue tab, whose list shows (the first at first).
    property int currentTab: 0

    // The queue lists by index, for the tabs' counts (replaced whole, so
    // the tabs notice).
    property var queueLists: []

    // The users waiting in the queue of that tab.
    function queueCount(index) {
        var list = queueLists[index]
        return list ? list.listCount : 0
    }

    Item {
        id: clearButton
        objectName: "clearButton"

        anchors.top: parent.top
        anchors.topMargin: 17
        anchors.right: parent.right
        anchors.rightMargin: 17
        width: clearRow.width
        height: clearRow.height
        z: 1
        visible: WaitListQmlModel.cleanBtnVisible && !!pages.currentItem && pages.currentItem.listCount > 0

        Row {
            id: clearRow

            spacing: 4

            CommonImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                cacheSource: clearArea.containsMouse ? "qrc:/resource/chatroom/waitList/icon_clearlist_hover.png"
                                                     : "qrc:/resource/chatroom/waitList/icon_clearlist_nor.png"
            }

            CommonText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("清空")
                horizontalAlignment: Text.AlignRight
                color: clearArea.containsMouse ? "#16AEF0" : "#A2A3A5"
                font.pixelSize: 14
            }
        }

        MouseArea {
            id: clearArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: WaitListQmlModel.onClear(pages.currentItem.listType)
        }
    }

    Column {
        id: head

        y: 13
        width: parent.width

        Item {
            width: 1
            height: 3
        }

        Rectangle {
            id: tabFrame
            objectName: "queueTabs"

            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 32
            radius: 16
            color: "transparent"
            border.width: 1
            border.color: "#33FFFFFF"

            ButtonGroup {
                id: queueGroup
            }

            Row {
                Repeater {
                    id: tabRepeater

                    model: WaitListQmlModel.btnNames

                    TabRectangleButton {
                        objectName: "queueTab" + index
                        width: tabFrame.width / tabRepeater.count
                        height: 32
                        checked: index === 0
                        ButtonGroup.group: queueGroup
                        type: btnType
                        btnindex: index
                        buttonText: {
                            var count = root.queueCount(index)
                            return count > 0 ? btnName + qsTr("(") + count + qsTr(")") : btnName
                        }
                        onClicked: {
                            root.currentTab = index
                            root.currentType = btnType
                        }
                    }
                }
            }
        }

        Item {
            width: 1
            height: 9
        }

        Item {
            objectName: "micControl"

            width: parent.width
            height: 30
            visible: root.currentType === WaitListQmlModel.godMicBtn && WaitListQmlModel.isDispatchRoom
                     && WaitListQmlModel.isHost

            CommonText {
                id: micLabel
                objectName: "micLabel"

                y: 8
                width: 28
                height: 30
                text: qsTr("控麦")
                color: micSwitch.enabled ? "white" : "#FF747578"
                font.pixelSize: 14
            }

            CommonButton {
                id: micSwitch
                objectName: "micSwitch"

                anchors.left: micLabel.right
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 18
                checkable: true
                enabled: WaitListQmlModel.isDispatchRoom && WaitListQmlModel.isHost
                backImageNormal: WaitListQmlModel.controlMicChecked ? "qrc:/resource/checkbox/switch_on.png"
                                                                    : "qrc:/resource/checkbox/switch_off.png"
                onClicked: WaitListQmlModel.setMicControlState()

                CommonToolTip {
                    btnName: micSwitch
                    text: qsTr("点击控麦后大神无法排队")
                }
            }
        }
    }

    SwipeView {
        id: pages
        objectName: "queuePages"

        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        width: parent.width
        interactive: false
        clip: true

        // The page is the checked tab's, also while the queue lists are
        // being added (the view would otherwise make the last one current).
        function followTab() {
            if (count > root.currentTab && currentIndex !== root.currentTab)
                currentIndex = root.currentTab
        }

        onCountChanged: followTab()
        onCurrentIndexChanged: followTab()

        Connections {
            target: root
            function onCurrentTabChanged() {
                pages.followTab()
            }
        }

        Repeater {
            id: queueRepeater

            model: WaitListQmlModel.waitListModels

            onItemAdded: {
                var lists = root.queueLists.slice()
                lists[index] = item
                root.queueLists = lists
            }
            onItemRemoved: {
                var lists = root.queueLists.slice()
                lists[index] = null
                root.queueLists = lists
            }

            UserList {
                objectName: "queueList" + index
                usermodel: modelData
                listType: modelData.seatType
            }
        }
    }
}
