import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import "../../Common"

// The left side of the message centre: one tab per messaging back-end with
// its unread count, a clear-all-unread button and the tab's session list.
Item {
    id: root

    // The back-ends in tab order.
    readonly property var managers: [ZVSessionManager, QuorvelSessionManager, OLMSessionManager]

    width: 352
    height: 708

    Item {
        id: header
        width: parent.width
        height: 85

        CommonRectangleTabBar {
            id: tab
            objectName: "tab"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 29
            names: [qsTr("Zelvani陪练"), qsTr("Quorvel语音"), qsTr("Quorvel直播")]
            onCurrentIndexChanged: IMMainModel.onIMPageIdSelected(currentIndex)
            Component.onCompleted: IMMainModel.onIMPageIdSelected(currentIndex)
        }

        // The tab follows the model's choice, also after a click or
        // sigIndexChange set it (an assignment would replace a plain binding).
        Binding {
            target: tab
            property: "currentIndex"
            value: IMMainModel.chooseIndex
        }

        // Over the top-right corner of each tab, in tab order.
        Repeater {
            model: [224, 128, 32]

            UnreadBubble {
                objectName: "tabBubble" + index
                anchors.right: parent.right
                anchors.rightMargin: modelData
                y: 21
                clickable: true
                number: root.managers[index].unread
                visible: number > 0
                onBubbleClicked: root.managers[index].clearUnread()
            }
        }

        RadiusImageButton {
            objectName: "clearUnread"
            anchors.right: tab.right
            anchors.top: tab.bottom
            anchors.topMargin: 4
            textStr: qsTr("清除未读")
            textFont: 12
            textColorNormal: "#A2A3A5"
            textColorHover: "#16AEF0"
            imageNormal: "qrc:/resource/im/icon_im_clean.png"
            imageHover: "qrc:/resource/im/icon_im_clean_hover.png"
            backColorNormal: "transparent"
            innerMargin: 0
            innerSpacing: 0
            visible: ZVSessionManager.unread > 0 || QuorvelSessionManager.unread > 0 || OLMSessionManager.unread > 0
            onClicked: IMMainModel.onClearUnreadClicked()
        }
    }

    // Not swipeable: one list at a time, the tab's. (A swipe view filled by a
    // repeater scrolls to the last list it was given and shows that one
    // whatever its current index says.)
    StackLayout {
        id: pages
        objectName: "pages"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        currentIndex: tab.currentIndex

        Repeater {
            model: root.managers

            SessionList {
                objectName: "sessionList" + index
                listmodel: modelData.listModel
            }
        }
    }

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: "#1AFFFFFF"
    }

    Connections {
        target: IMMainModel
        function onSigIndexChange(index) {
            tab.currentIndex = index
        }
    }
}
