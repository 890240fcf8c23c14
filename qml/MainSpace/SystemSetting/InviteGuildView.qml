import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../Common"

// The user's guild invitations. Accepting one may first need the guild
// terms, which the model asks for with `sigShowProtocol`.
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
        target: inviteGuildModel
        function onSigShowProtocol(qmlUid, qmlUnionId) {
            protocol.uidStr = qmlUid
            protocol.unionIdStr = qmlUnionId
            protocol.showAndActive()
        }
    }

    ProtocolView {
        id: protocol
        objectName: "protocolView"
    }

    TitleBar {
        id: titleBar
        width: parent.width
        height: 44
        title: qsTr("邀请公会")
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
        y: 44
        width: parent.width
        height: 1
        color: "#0DFFFFFF"
    }

    Rectangle {
        y: 45
        width: parent.width
        height: parent.height - y
        color: "#FF292A2F"
        clip: true

        ListView {
            id: list
            objectName: "invitations"

            anchors.fill: parent
            spacing: 4
            boundsBehavior: Flickable.StopAtBounds
            model: inviteGuildModel.model

            // Shown all the time while the list is taller than the view, never otherwise.
            ScrollBar.vertical: ScrollBar {
                objectName: "scrollBar"
                width: 6
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                contentItem: Rectangle {
                    implicitWidth: 6
                    radius: width / 2
                    color: "#1AFFFFFF"
                }
            }

            delegate: GuildItem {
                uidStr: model.uid
                unionIdStr: model.unionId
                timeStr: model.invitationTime
                unionImgStr: model.unionImg
                nameStr: model.unionName
                memberLimitStr: model.memberLimit
                memberValidStr: model.memberValid
                statusInt: model.status
            }
        }
    }
}
