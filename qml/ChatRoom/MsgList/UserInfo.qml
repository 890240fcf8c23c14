import QtQuick 2.12
import "../../Common"
import "../Guard"

// The header of a chat row: the avatar, then the nickname and its badges
// (warning, taillight, noble, tags, guard medal), from `itemData.userInfo`.
Item {
    id: root

    property bool avaVisible: true
    property var user: itemData.userInfo
    property var guardTagModel: user.guardTagModel || ({})

    width: row.width
    height: avaVisible ? 30 : 20

    Row {
        id: row
        spacing: 5

        // Made only for rows that show it: the avatar is the dearest part of
        // a header, and entry lines go without.
        Loader {
            objectName: "avatar"
            width: 25
            height: 25
            visible: root.avaVisible
            active: root.avaVisible
            sourceComponent: AnimationAvaItem {
                imageCrop: true
                avaImageSource: root.user.avaUrl || ""
                onAvaClicekd: root.user.onAvaClicked(root.user.uid)
            }
        }

        Row {
            id: nameRow
            objectName: "nameRow"
            y: -5
            spacing: 5

            Image {
                objectName: "warning"
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                visible: !!root.user.showWarning
                // Looked up only by the rows that show it.
                source: root.user.showWarning ? "qrc:/resource/common/warning.png" : ""
            }

            PlainText {
                objectName: "nickName"
                anchors.verticalCenter: parent.verticalCenter
                text: root.user.nickName || ""
                color: root.user.nickNameColor || "#FFA2A3A5"
                font.pixelSize: 14
                font.weight: Font.Medium

                MouseArea {
                    objectName: "nickNameMouse"
                    anchors.fill: parent
                    onClicked: root.user.onAvaClicked(root.user.uid)
                }
            }

            // The badges most rows do not have are made only for rows that
            // have them: a busy feed makes a header per row.
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: !!root.user.nicknameTaillight
                sourceComponent: CommonAnimateImage {
                    objectName: "taillight"
                    height: 18
                    width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
                    fillMode: Image.PreserveAspectFit
                    suffix: ".apng"
                    playing: true
                    cacheSource: root.user.nicknameTaillight

                    MouseArea {
                        objectName: "taillightMouse"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.user.onNicknameTaillightClick(root.user.uid, root.user.nickLightId,
                                                                      root.user.nickName)
                    }
                }
            }

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: !!root.user.nobleIcon
                sourceComponent: NobleTag {
                    rank: root.user.superNobleRank || 0
                    isSuper: !!root.user.superNoble
                    url: root.user.nobleIcon
                }
            }

            Repeater {
                model: root.user.tags || []

                CommonImage {
                    height: 18
                    width: sourceSize.height > 0 ? Math.round(sourceSize.width * height / sourceSize.height) : 0
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                    mipmap: true
                    imageCrop: false
                    // Every row shows the same few tags: decoded once, at
                    // twice the drawn height, and shared by all of them.
                    cache: true
                    sourceSize.height: 2 * height
                    cacheSource: modelData
                }
            }

            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: !!root.guardTagModel.iconUrl
                sourceComponent: GuardTag {
                    objectName: "guardTag"
                    height: 18
                    guardName: root.guardTagModel.customizedName || ""
                    fmNameColor: root.guardTagModel.textColour || (isGold ? "#FFFFC03B" : "#FF69C5E4")
                    fmName: root.guardTagModel.fmName || ""
                    isGold: !!root.guardTagModel.gold
                    url: root.guardTagModel.iconUrl
                    level: root.guardTagModel.level || 0
                }
            }
        }
    }
}
