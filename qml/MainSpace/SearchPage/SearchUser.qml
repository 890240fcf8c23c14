import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import "../../UIComponent"

// The users found, as cards in a grid that asks for more at its end.
ResizableGridView {
    id: grid

    clip: true
    model: searchViewModel.modelUser
    minItemWidth: 365
    maxItemWidth: 530
    rowSpacing: 16
    columnSpacing: 16
    leftPadding: 32
    rightPadding: 32
    topPadding: 16
    bottomPadding: 28
    itemHeightPolicy: ResizableGridView.FixHeight
    itemHeightValue: 110

    ScrollBar.vertical: CommonScrollBar {}

    onLoadMore: searchViewModel.queryNextUser()

    delegate: Item {
        width: grid.cellWidth
        height: grid.cellHeight

        // Rows by their role names: the card's own `model` is the user list.
        UserInfoItem {
            id: card
            objectName: "user_" + uid1
            anchors.fill: parent
            anchors.leftMargin: grid.columnSpacing / 2
            anchors.rightMargin: grid.columnSpacing / 2
            anchors.topMargin: grid.rowSpacing / 2
            anchors.bottomMargin: grid.rowSpacing / 2
            uid: uid1
            hvlNo: hvlNo1
            gender: gender1
            nickname: name1
            avatar: avartar1
            diamondLevel: diamondLevel1
            diamondVipIcon: diamondVipIcon1
            model: searchViewModel.modelUser

            // The list's signalFollow sets followed by assignment; it follows
            // the row again whenever the row changes.
            Binding {
                target: card
                property: "followed"
                value: followed1
            }
        }
    }
}
