import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// A list of room users for the play area: each row loads the view of its
// kind (1 a queued user, 2 an online user; any other kind shows nothing and
// takes no height). With loadMore, a position that shows the end of the list
// asks qmlmodel for more rows.
Item {
    id: root

    property int listType
    property var usermodel
    property var qmlmodel
    property bool loadMore: false
    property int listCount: view.count
    property alias listview: view

    ListView {
        id: view
        objectName: "userListView"

        anchors.fill: parent
        model: root.usermodel
        spacing: 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: CommonScrollBar {
        }

        delegate: Loader {
            id: row

            // Switched by active, the source following: a source emptied while the
            // page is still being built would leave the Loader asking for an empty
            // address once it completes.
            readonly property string documentUrl:
                model.type === 1 ? "qrc:/qml/ChatRoom/UserList/WaitItem.qml"
                : model.type === 2 ? "qrc:/qml/ChatRoom/UserList/OnlineItem.qml" : ""

            active: documentUrl !== ""
            source: documentUrl

            // Bound, so a changed row or a moved index reaches the view.
            onLoaded: {
                item.proNickName = Qt.binding(function() { return model.nickName })
                item.proAvaUrl = Qt.binding(function() { return model.avaUrl })
                item.proGenderImage = Qt.binding(function() { return model.genderImage })
                item.proDiamondImage = Qt.binding(function() { return model.diamondImage })
                item.proTags = Qt.binding(function() { return model.godTags })
                item.proTagCount = Qt.binding(function() { return model.tagCount })
                item.proListType = Qt.binding(function() { return root.listType })
                item.proUid = Qt.binding(function() { return model.uid })
                item.proMobileImage = Qt.binding(function() { return model.mobileImage })
                item.proRoleImage = Qt.binding(function() { return model.roleImage || "" })
                item.proIndex = Qt.binding(function() { return index })
                item.proNobleIcon = Qt.binding(function() { return model.nobleIcon || "" })
                item.proSuperNoble = Qt.binding(function() { return !!model.superNoble })
                item.proSuperNobleNo = Qt.binding(function() { return model.superNobleNo || 0 })
                item.proNoviceIcon = Qt.binding(function() { return model.noviceIcon })
            }
        }

        // No row at the bottom edge: the end of the list shows.
        onContentYChanged: {
            if (root.loadMore && root.qmlmodel && view.indexAt(0, view.contentY + view.height) === -1)
                root.qmlmodel.OnLoadMore()
        }
    }
}
