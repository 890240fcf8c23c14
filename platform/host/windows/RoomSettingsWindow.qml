import QtQuick 2.12
import "qrc:/qml/Common"

// Stands in for the outside room settings window: a column of page names and
// the page chosen, loaded by its URL (each page binds to its own context
// object). The privacy page is offered in personal rooms only. The window is
// the room's: leaving the room closes it, and in the next room it opens on
// its first page.
ClassAWindow {
    id: settings
    objectName: "roomSettingsWindow"

    // name, page document.
    readonly property var pages: {
        var list = [{ name: qsTr("上麦模式"), url: "qrc:/qml/ChatRoom/roomsetting/SpeakTypePage.qml" }]
        if (HvlChatroomQmlModel.isPersonal)
            list.push({ name: qsTr("隐私设置"), url: "qrc:/qml/ChatRoom/roomsetting/RoomPrivacyPage.qml" })
        list.push({ name: qsTr("包厅"), url: "qrc:/qml/ChatRoom/roomsetting/BaoHallPage.qml" })
        return list
    }
    property int current: 0
    property Connections _room: Connections {
        target: mainView
        function onChatRoomDestoryed() { settings._leaveRoom() }
        function onRoomUpdate() { settings._leaveRoom() }
    }

    function _leaveRoom() {
        close()
        current = 0
    }

    windowTitle: qsTr("房间设置")
    titleBarHeight: 44
    width: 140 + 520
    height: 44 + 555

    onPagesChanged: current = 0

    client: Item {
        Column {
            id: names
            width: 140
            y: 12

            Repeater {
                model: settings.pages.length

                Rectangle {
                    objectName: "settingsTab" + index
                    width: names.width
                    height: 40
                    color: settings.current === index ? "#1AFFFFFF" : "transparent"

                    CommonText {
                        anchors.left: parent.left
                        anchors.leftMargin: 24
                        anchors.verticalCenter: parent.verticalCenter
                        text: settings.pages[index].name
                        color: settings.current === index ? "#FF16AEF0" : "#E8E8E9"
                        font.pixelSize: 14
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: settings.current = index
                    }
                }
            }
        }

        Loader {
            objectName: "settingsPage"
            x: 140
            width: 520
            height: 555
            source: settings.pages[Math.min(settings.current, settings.pages.length - 1)].url
        }
    }
}
