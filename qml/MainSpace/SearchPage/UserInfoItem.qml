import QtQuick 2.12
import "../../Common"

// A user found by the search: avatar (opens the profile), nickname with the
// gender and diamond tags, the number, and a follow button. The follow state
// changes when the user list confirms it.
Rectangle {
    id: root

    property bool followed: false
    property string avatar
    property string nickname
    property string diamondVipIcon
    property string hvlNo
    property string uid
    property int gender
    // Not shown: the card shows `diamondVipIcon`.
    property int diamondLevel
    // The user list: `enterUserProfile`, `followUser`, `signalFollow`.
    property var model
    property bool isHover: false
    property int rowLayoutSpace: 12
    // What the row leaves to the nickname.
    readonly property real nicknameRoom: width - (48 + 20 + 12) - (80 + 12 + 16) - genderTag.width
                                         - (diamondVipIcon !== "" ? 60 : 0)

    radius: 12
    color: "#FF202129"

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.rowLayoutSpace

        AvaItem {
            objectName: "avatar"
            width: 48
            height: 48
            avaImageSource: root.avatar
            onAvaClicekd: root.model.enterUserProfile(root.uid)
        }

        Column {
            height: 48
            spacing: 6

            Row {
                spacing: 4

                PlainText {
                    objectName: "nickname"
                    width: Math.max(0, Math.min(implicitWidth, root.nicknameRoom))
                    height: 22
                    verticalAlignment: Text.AlignVCenter
                    text: root.nickname
                    color: "#E8E8E9"
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }

                GenderTag {
                    id: genderTag
                    anchors.verticalCenter: parent.verticalCenter
                    sex: root.gender
                }

                DiamondLevelTag {
                    anchors.verticalCenter: parent.verticalCenter
                    url: root.diamondVipIcon
                }
            }

            Text {
                objectName: "number"
                width: 185
                // The service marks the searched digits in the number.
                textFormat: Text.StyledText
                text: "ID: " + root.hvlNo
                color: "#A2A3A5"
                font.weight: Font.Medium
                font.pixelSize: 14
                elide: Text.ElideRight
            }
        }
    }

    IconButton {
        objectName: "followButton"
        width: 80
        height: 32
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        // Shows the state; a click only asks the list. (A checked button
        // toggles on a click even when not made checkable: put the check
        // back under the state.)
        checkable: false
        checked: root.followed
        onToggled: checked = Qt.binding(function() { return root.followed })
        text: root.followed ? qsTr("已关注") : qsTr("关注")
        font.weight: Font.Medium
        font.pixelSize: 14
        spacing: 2
        radius: 16
        normalIcon: root.followed ? "" : "qrc:/resource/main/icon_btn_follow.png"
        iconWidth: 20
        iconHeight: 20
        normalTextColor: "white"
        normalBackgroundColor: "#16AEF0"
        hoverBackgroundColor: "#3EC4FF"
        normalBorderColor: "transparent"
        checkedNomalTextColor: "#A2A3A5"
        checkedHoverTextColor: "#16AEF0"
        checkedNormalBackgroundColor: "transparent"
        checkedHoverBackgroundColor: "transparent"
        checkedNormalBorderColor: "#46474B"
        checkedHoverBorderColor: "#16AEF0"
        onClicked: root.model.followUser(root.uid, root.followed)
    }

    Connections {
        target: root.model || null
        ignoreUnknownSignals: true
        function onSignalFollow(chooseUid, followStatu) {
            if (String(chooseUid) === root.uid)
                root.followed = followStatu
        }
    }
}
