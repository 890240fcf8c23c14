import QtQuick 2.12
import "../Common"
import "../UIComponent"

// The main menu under the title bar's menu button: one entry per row of
// `mainMenu` of mainTitleBar.
ArrowPopup {
    id: root

    // Opens the menu and tells the menu's model, which may refresh its entries.
    function openMenu() {
        open()
        mainTitleBar.mainMenu.openMenu()
    }

    arrowPos: ArrowPopup.Top

    Column {
        spacing: 0

        Repeater {
            model: mainTitleBar.mainMenu

            delegate: Rectangle {
                objectName: "menuEntry"
                width: 120
                height: 36
                color: entryArea.containsMouse ? "#FF333439" : "transparent"

                Image {
                    id: entryIcon
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    cache: false
                    source: entryArea.containsMouse ? model.hoverIcon : model.icon
                }

                CommonText {
                    anchors.left: entryIcon.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.desc
                    color: entryArea.containsMouse ? "#FF16AEF0" : "#FFE8E8E9"
                    font.pixelSize: 14
                }

                MouseArea {
                    id: entryArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        mainTitleBar.mainMenu.clickedMenu(model.type)
                        root.close()
                    }
                }
            }
        }
    }
}
