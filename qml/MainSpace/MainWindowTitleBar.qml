import QtQuick 2.12
import QtQuick.Layouts 1.12
import "../Common"

// The main window's title row: icon and name, the search field with its live
// drop-down, settings and menu, minimise and close. It is the window's drag area.
Rectangle {
    id: root

    height: 52
    color: "#18191F"

    Component.onCompleted: mainWindow.titleBar = root

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Image {
            Layout.leftMargin: 20
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            source: "qrc:/resource/harvenly.ico"
        }

        CommonText {
            Layout.leftMargin: 4
            text: "Quorvel"
            color: "#E8E8E9"
            font.family: "Alibaba PuHuiTi M"
            font.pixelSize: 16
        }

        Item {
            Layout.fillWidth: true
        }

        SearchBar2 {
            id: searchBar
            objectName: "searchBar"
            Layout.preferredWidth: 240
            Layout.preferredHeight: 28
            placeholderText: qsTr("搜索房间ID、个人ID、关键字")
            onTextChanged: {
                if (text === "")
                    searchPopup.close()
                else
                    mainTitleBar.realTimeSearch(text)
            }
            onSearch: {
                mainTitleBar.search(text)
                searchPopup.close()
            }

            RealTimeSearchPopup {
                id: searchPopup
                objectName: "searchPopup"
                x: (searchBar.width - width) / 2
                y: searchBar.height + 4
            }
        }

        CommonButton {
            objectName: "settingButton"
            Layout.leftMargin: 20
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            backImageNormal: "qrc:/resource/title/icon_topbar_setting.png"
            backImageHover: "qrc:/resource/title/icon_topbar_setting_hover.png"
            onClicked: mainTitleBar.setting()
        }

        CommonButton {
            id: menuButton
            objectName: "menuButton"
            Layout.leftMargin: 20
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            backImageNormal: "qrc:/resource/title/icon_topbar_menu.png"
            backImageHover: "qrc:/resource/title/icon_topbar_menu_hover.png"
            onClicked: {
                menu.active = true
                menu.item.openMenu()
            }

            // Made, and its type read, when it is first opened.
            Loader {
                id: menu
                active: false
                source: "qrc:/qml/MainSpace/MainMenu.qml"
                onLoaded: {
                    item.objectName = "mainMenu"
                    item.x = Qt.binding(function() { return (menuButton.width - item.width) / 2 })
                    item.y = Qt.binding(function() { return menuButton.height + 4 })
                }
            }
        }

        Rectangle {
            Layout.leftMargin: 20
            Layout.preferredWidth: 2
            Layout.preferredHeight: 14
            color: "#33FFFFFF"
        }

        CommonButton {
            objectName: "minimizeButton"
            Layout.leftMargin: 20
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            backImageNormal: "qrc:/resource/common/icon_topbar_mini.png"
            backImageHover: "qrc:/resource/common/icon_topbar_mini_hover.png"
            onClicked: mainTitleBar.minimized()
        }

        CommonButton {
            objectName: "closeButton"
            Layout.leftMargin: 20
            Layout.rightMargin: 24
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
            backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
            onClicked: mainTitleBar.close()
        }
    }

    Rectangle {
        width: parent.width
        height: 1
        anchors.bottom: parent.bottom
        color: "#0AFFFFFF"
    }
}
