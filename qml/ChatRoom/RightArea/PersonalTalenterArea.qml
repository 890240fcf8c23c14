import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"
import ".."

// The personal room's talents, each with its order button.
AutoCloseAWindow {
    id: root

    width: 400
    height: 301
    windowTitle: qsTr("选择达人")
    titleBarHeight: 44

    client: Item {
        ListView {
            objectName: "talentList"
            x: 24
            y: 24
            width: root.width - 48
            height: 208
            clip: true
            model: personalRoomOrderListModel
            ScrollBar.vertical: CommonScrollBar {}

            delegate: TalenterItem {
                width: ListView.view.width
                proUid: model.uid
                proNickName: model.nickName
                proAvaUrl: model.avatar
                proLabelImg: model.labelImg
                proLabelId: model.labelId
                proCount: model.orderCount
            }
        }
    }
}
