import QtQuick 2.12
import QtQuick.Window 2.12
import "../../Common"

// The user's guild: its logo and name, a pending exit, and the buttons to
// ask to leave or to contact the guild.
Window {
    id: root

    function showAndActive() {
        show()
        requestActivate()
    }

    width: 400
    height: 445
    flags: Qt.FramelessWindowHint | Qt.Window
    modality: Qt.WindowModal
    color: "#FF292A2F"

    Connections {
        target: myGuildModel
        function onSigCloseView() {
            root.close()
        }
    }

    TitleBar {
        id: titleBar
        width: parent.width
        height: 44
        title: qsTr("我的公会")
        targetWindow: root

        CommonButton {
            objectName: "closeButton"
            width: 28
            height: 28
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            backImageNormal: "qrc:/resource/common/icon_topbar_close.png"
            backImageHover: "qrc:/resource/common/icon_topbar_close_hover.png"
            backImagePressed: "qrc:/resource/common/icon_topbar_close_hover.png"
            onClicked: root.close()
        }
    }

    Rectangle {
        id: line
        y: titleBar.height
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    Image {
        y: line.y + line.height
        width: parent.width
        height: 400
        source: "qrc:/resource/title/guild_background.png"

        Rectangle {
            objectName: "exitPending"
            width: parent.width
            height: 29
            color: "#FF16AEF0"
            visible: myGuildModel.guildStatu === 1

            CommonText {
                anchors.centerIn: parent
                text: qsTr("退出申请处理中")
                color: "white"
                font.family: "Alibaba PuHuiTi R"
                font.pixelSize: 12
            }
        }

        CommonImage {
            objectName: "logo"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 97
            width: 133
            height: 133
            sourceSize: Qt.size(133, 133)
            fillMode: Image.PreserveAspectFit
            mipmap: true
            cacheSource: myGuildModel.guildLogo
        }

        PlainText {
            id: name
            objectName: "guildName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250
            text: myGuildModel.guildName
            color: "#FFE8E8E9"
            font.family: "Alibaba PuHuiTi R"
            font.pixelSize: 16
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: name.y + name.height + 32
            height: 32
            spacing: 12

            RadiusBlueButton {
                objectName: "exitButton"
                width: 96
                height: 32
                visible: myGuildModel.guildStatu === 0
                textStr: qsTr("申请退出")
                recRadius: 16
                borderWidth: 1
                backColorNormal: "#FF292A2F"
                backColorHover: "#FF292A2F"
                borderColorNormal: "#FF747578"
                onClicked: myGuildModel.applyExit()
            }

            RadiusBlueButton {
                objectName: "contactButton"
                width: 96
                height: 32
                textStr: qsTr("联系公会")
                recRadius: 16
                borderWidth: 0
                backColorNormal: "#FF16AEF0"
                backColorHover: "#FF16AEF0"
                onClicked: myGuildModel.contactGuild()
            }
        }
    }
}
