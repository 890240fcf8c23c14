import QtQuick 2.12
import QtQuick.Controls 2.12
import "../../Common"

// One card of the medal choice window: a guard medal, or the card for
// wearing none. Checked while it is the medal worn.
AbstractButton {
    id: root

    enum DetailType {
        NoSel = 0,
        Normal = 1
    }

    property int type: GuardTagDetail.DetailType.Normal
    property bool using: false
    property bool latest: false
    // Medal data: the medal's look, hostUid, guardScore, upgradeScore.
    property var tagModel: ({})
    // The medal of the host on the host seat now.
    property bool currentHost: false
    property string hostName: ""

    width: 170
    height: 117
    checkable: true
    checked: using
    topPadding: 10
    leftPadding: 15
    rightPadding: 15
    bottomPadding: 8

    background: Rectangle {
        radius: 8
        color: "#0DFFFFFF"
        border.width: 1
        border.color: root.checked ? "#FF16AEF0" : "transparent"

        Image {
            objectName: "currentHostMark"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 1
            source: "qrc:/resource/chatroom/guard/current_host.png"
            visible: root.currentHost
        }

        Image {
            objectName: "selectMark"
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            source: "qrc:/resource/chatroom/guard/icon_select.png"
            visible: root.checked
        }
    }

    contentItem: Item {
        Column {
            objectName: "noSelContent"
            anchors.centerIn: parent
            spacing: 12
            visible: root.type === GuardTagDetail.DetailType.NoSel

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/resource/chatroom/guard/icon_nonuse.png"
            }

            CommonText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("不佩戴")
                color: "#FF747578"
                font.pixelSize: 12
            }
        }

        Column {
            objectName: "medalContent"
            width: parent.width
            visible: root.type === GuardTagDetail.DetailType.Normal

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4

                CommonText {
                    text: qsTr("守护")
                    color: "#FFA2A3A5"
                    font.pixelSize: 10
                }

                PlainText {
                    objectName: "hostName"
                    text: root.hostName
                    color: "white"
                    font.pixelSize: 10
                }
            }

            Item {
                width: 1
                height: 10
            }

            Rectangle {
                width: parent.width
                height: 1
                color: "#0DFFFFFF"
            }

            Item {
                width: 1
                height: 11
            }

            GuardTag {
                objectName: "medal"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 21
                url: root.tagModel.iconUrl || ""
                fmName: root.tagModel.fmName || ""
                guardName: root.tagModel.customizedName || ""
                fmNameColor: root.tagModel.textColour || (isGold ? "#FFFFC03B" : "#FF69C5E4")
                isGold: !!root.tagModel.gold
                level: root.tagModel.level || 0
                newTag: root.latest
            }

            Item {
                width: 1
                height: 12
            }

            PlainText {
                objectName: "guardScore"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.tagModel.guardScore !== undefined ? root.tagModel.guardScore : ""
                color: "#FFA2A3A5"
                font.pixelSize: 10
            }

            Item {
                width: 1
                height: 2
            }

            PlainText {
                objectName: "upgradeScore"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.tagModel.upgradeScore !== undefined ? root.tagModel.upgradeScore : ""
                color: "#FFA2A3A5"
                font.pixelSize: 10
            }
        }
    }
}
