import QtQuick 2.12
import "../Common"
import "../UIComponent"

// The live search drop-down under the search field: rooms, lives and users
// found so far. Its visibility and `visible` of mainTitleBar.searchPopup
// follow each other both ways.
ArrowPopup {
    id: root

    property int itemHeight: 52
    property int itemWidth: 240

    arrowPos: ArrowPopup.Top
    contentTopMargin: 0

    onVisibleChanged: {
        if (mainTitleBar.searchPopup.visible !== visible)
            mainTitleBar.searchPopup.visible = visible
    }

    Component.onCompleted: {
        if (mainTitleBar.searchPopup.visible)
            open()
    }

    Connections {
        target: mainTitleBar.searchPopup
        function onVisibleChanged() {
            if (mainTitleBar.searchPopup.visible)
                root.open()
            else
                root.close()
        }
    }

    Column {
        spacing: 0

        Repeater {
            model: [
                { heading: qsTr("聊天室"), rows: mainTitleBar.searchPopup.roomModel },
                { heading: qsTr("直播"), rows: mainTitleBar.searchPopup.liveModel },
                { heading: qsTr("用户"), rows: mainTitleBar.searchPopup.userModel }
            ]

            delegate: Column {
                spacing: 0

                CommonText {
                    objectName: "sectionHeading"
                    leftPadding: 16
                    topPadding: 12
                    bottomPadding: 2
                    text: modelData.heading
                    color: "#FF747578"
                    font.pixelSize: 12
                    visible: results.count > 0
                }

                Repeater {
                    id: results
                    model: modelData.rows

                    delegate: SearchResultItem {
                        objectName: "searchResult"
                        width: root.itemWidth
                        height: root.itemHeight
                        title: model.content
                        itemType: model.type
                        img: model.imgUrl
                        num: model.showNo
                        onClicked: {
                            var type = model.type
                            var rowId = model.id
                            root.close()
                            mainTitleBar.searchPopup.onItemClicked(type, rowId)
                        }
                    }
                }
            }
        }
    }
}
