import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// The emoji panel's tab strip: one button per emoji tab. Tab 0 is the page of
// the recent and liked emojis, which has no name in the panel's header.
Item {
    id: root

    property int currentIndex: 0
    property string currentTabName: ""
    property var checkedIndex: currentIndex

    function selectTabIndex(index, tabName) {
        currentIndex = index
        currentTabName = index === 0 ? "" : tabName
    }

    // One tab is always the chosen one: a click on it leaves it chosen.
    ButtonGroup {
        id: tabGroup
    }

    ListView {
        id: tabs
        objectName: "emojiTabList"
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 8
        anchors.bottomMargin: 7
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        model: emojiTabModel

        delegate: Item {
            width: 48
            height: 48

            CommonButton {
                id: tabButton
                objectName: "emojiTabButton"
                anchors.centerIn: parent
                width: 40
                height: 40
                padding: 0
                checked: index === root.checkedIndex
                ButtonGroup.group: tabGroup

                background: Rectangle {
                    radius: 4
                    color: tabButton.checked || tabButton.hovered || tabButton.down ? "#1AFFFFFF" : "transparent"
                }

                contentItem: CommonImage {
                    cacheSource: tabIcon
                }

                onClicked: root.selectTabIndex(index, tabName)
            }
        }
    }
}
