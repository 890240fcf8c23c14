import QtQuick 2.12
import "../../Common"

// A room card: the square cover with its overlays, the title and the host
// line under it. While `editable` (the favourites editor) a click selects the
// card; otherwise a double click enters the room.
Item {
    id: root

    property bool editable: false
    property bool selected: false
    property int online
    property string host
    property string icon
    property string cover
    property string title
    property string tagImage
    property string tagImageRight
    property string playMode
    property string enterAnim
    property string waitCount
    property string cateName
    // True when the overlay is an animated PNG.
    property bool tagImageType: false
    property bool tagImageRightType: false
    property bool onlineInfoVisible: true
    property bool isOrderDispatch: false
    property int radius: 12
    property int iconTitleMargin: 9
    property int titleHostMargin: 2
    property bool isHover: false
    // False while the card is scrolled out of the page's visible part: its
    // looping pictures wait.
    property bool onScreen: true

    signal clicked()
    signal doubleClicked()

    height: width + iconTitleMargin + titleText.height + titleHostMargin + hostText.height

    Item {
        id: coverArea
        objectName: "coverArea"
        width: root.width
        height: root.width
        y: root.isHover && !root.editable ? -height / 22 : 0

        Behavior on y {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutQuad
            }
        }

        Rectangle {
            objectName: "coverPlaceholder"
            anchors.fill: parent
            radius: root.radius
            color: "#14FFFFFF"
            visible: coverImage.status !== Image.Ready
        }

        RadiusImage {
            id: coverImage
            objectName: "coverImage"
            anchors.fill: parent
            radius: root.radius
            crop: true
            url: root.cover
        }

        CommonAnimateImage {
            objectName: "tagImage"
            onScreen: root.onScreen
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            visible: root.tagImage !== ""
            suffix: root.tagImageType ? ".apng" : ""
            cacheSource: root.tagImage
        }

        CommonAnimateImage {
            objectName: "tagImageRight"
            onScreen: root.onScreen
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            visible: root.tagImageRight !== ""
            suffix: root.tagImageRightType ? ".apng" : ""
            cacheSource: root.tagImageRight
        }

        Rectangle {
            objectName: "infoStrip"
            width: parent.width
            height: 32
            anchors.bottom: parent.bottom
            radius: root.radius
            gradient: Gradient {
                GradientStop { position: 0; color: "#00000000" }
                GradientStop { position: 1; color: "#80000000" }
            }

            Item {
                objectName: "onlineInfo"
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                anchors.bottomMargin: 4
                visible: !root.isOrderDispatch

                Row {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    visible: root.onlineInfoVisible

                    CommonAnimateImage {
                        onScreen: root.onScreen
                        // A small loop on every card: its frames are decoded
                        // once and kept, not decoded again on every pass.
                        cache: true
                        width: 20
                        height: 20
                        anchors.verticalCenter: parent.verticalCenter
                        cacheSource: "qrc:/resource/main/in_room.apng"
                    }

                    CommonText {
                        objectName: "onlineCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.online
                        color: "white"
                        font.family: "DIN Alternate Bold"
                        font.weight: Font.DemiBold
                        font.bold: true
                        font.pixelSize: 12
                    }
                }

                PlainText {
                    objectName: "playMode"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    text: root.playMode
                    color: "white"
                    font.weight: Font.DemiBold
                    font.pixelSize: 12
                }
            }

            Column {
                objectName: "dispatchInfo"
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2
                visible: root.isOrderDispatch

                Row {
                    CommonText {
                        text: qsTr("排队老板:")
                        color: "white"
                        font.pixelSize: 10
                    }

                    PlainText {
                        text: root.waitCount
                        color: "white"
                        font.pixelSize: 10
                    }
                }

                Row {
                    CommonText {
                        text: qsTr("当前派单:")
                        color: "white"
                        font.pixelSize: 10
                    }

                    PlainText {
                        width: 65
                        text: root.cateName
                        color: "white"
                        font.pixelSize: 10
                        elide: Text.ElideRight
                    }
                }
            }
        }

        Rectangle {
            objectName: "hoverShade"
            anchors.fill: parent
            radius: root.radius
            color: "#66000000"
            visible: root.isHover
        }

        CommonImage {
            objectName: "badge"
            anchors.centerIn: parent
            imageCrop: false
            visible: root.icon !== ""
            cacheSource: root.icon
        }

        CommonAnimateImage {
            objectName: "enterAnim"
            onScreen: root.onScreen
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 6
            anchors.bottomMargin: 18
            visible: root.enterAnim !== ""
            playing: visible
            cacheSource: root.enterAnim
        }

        Image {
            objectName: "selectionMark"
            x: parent.width - width / 2 - 4
            y: -height / 2 + 4
            visible: root.editable
            source: root.selected ? "qrc:/resource/checkbox/r18_check.png"
                                  : "qrc:/resource/checkbox/r18_uncheck.png"
        }
    }

    PlainText {
        id: titleText
        objectName: "title"
        y: root.width + root.iconTitleMargin
        width: root.width
        text: root.title
        color: root.isHover ? "#16AEF0" : "#E8E8E9"
        font.weight: Font.Medium
        font.pixelSize: 16
        elide: Text.ElideRight
    }

    Text {
        id: hostText
        objectName: "host"
        anchors.bottom: parent.bottom
        width: root.width
        // The service's host line carries its own markup.
        textFormat: Text.StyledText
        text: root.host
        color: root.isHover ? "#16AEF0" : "#A2A3A5"
        font.weight: Font.Medium
        font.pixelSize: 14
        elide: Text.ElideRight
    }

    MouseArea {
        objectName: "cardArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onContainsMouseChanged: root.isHover = containsMouse
        onClicked: {
            if (root.editable)
                root.clicked()
        }
        onDoubleClicked: {
            if (!root.editable)
                root.doubleClicked()
        }
    }
}
