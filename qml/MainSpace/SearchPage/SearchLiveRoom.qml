import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.12
import "../../Common"

// The live rooms found: a click on a cover opens the live room; the end of
// the list asks for more.
Flickable {
    id: flick

    clip: true
    contentWidth: width
    contentHeight: grid.height

    ScrollBar.vertical: CommonScrollBar {}

    onContentYChanged: {
        if (contentY + height >= contentHeight)
            searchViewModel.queryNextLiveRoom()
    }

    ScalableGrid {
        id: grid
        objectName: "liveGrid"
        width: flick.width
        minItemWidth: 171
        leftPadding: 32
        rightPadding: 32
        topPadding: 16
        bottomPadding: 28
        itemCount: searchViewModel.livePage.count

        Repeater {
            model: searchViewModel.livePage

            Column {
                objectName: "live_" + model.liveRoomId
                width: grid.curItemWidth
                spacing: 4

                Item {
                    objectName: "cover"
                    width: parent.width
                    height: width / 1.78125

                    CommonImage {
                        id: coverImage
                        anchors.fill: parent
                        visible: false
                        imageCrop: false
                        fillMode: Image.PreserveAspectCrop
                        cacheSource: model.coverImage
                    }

                    Rectangle {
                        id: coverMask
                        anchors.fill: parent
                        radius: 8
                        visible: false
                    }

                    OpacityMask {
                        anchors.fill: parent
                        source: coverImage
                        maskSource: coverMask
                        visible: coverImage.status === Image.Ready
                    }

                    CommonImage {
                        height: 18
                        width: sourceSize.height > 0 ? sourceSize.width * height / sourceSize.height : 0
                        imageCrop: false
                        fillMode: Image.PreserveAspectFit
                        visible: model.tagImg !== ""
                        cacheSource: model.tagImg
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: searchViewModel.livePage.enterRoom(model.liveRoomId, model.liveType)
                    }
                }

                Row {
                    width: parent.width

                    Text {
                        width: parent.width - category.width
                        // The service marks the searched words in the title.
                        textFormat: Text.StyledText
                        text: model.title
                        color: "white"
                        font.pixelSize: 14
                        elide: Text.ElideRight
                    }

                    PlainText {
                        id: category
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.categoryName
                        color: "#FFA2A3A5"
                        font.pixelSize: 12
                    }
                }

                Row {
                    width: parent.width

                    Text {
                        width: parent.width - hotIcon.width - hotValue.width
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.StyledText
                        text: model.anchorNickName
                        color: "#FFA2A3A5"
                        font.pixelSize: 12
                        elide: Text.ElideRight
                    }

                    Image {
                        id: hotIcon
                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/resource/main/img_icon_hot.png"
                    }

                    PlainText {
                        id: hotValue
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.hotValue
                        color: "#FFA2A3A5"
                        font.pixelSize: 12
                    }
                }
            }
        }
    }
}
